/*
 * Lists one card for each level gift, with its rewards and a claim button. The base class calls
 * refreshList again whenever gift definitions arrive.
 */
#include "shop/events/gifts/CLayerLevelGift.h"

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/Lists.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

// A weapon is captioned with a fixed count of 1 instead of its usual caption.
std::string captionOf(const ShownReward& reward) {
    return reward.kind == ShownReward::kWeapon ? formatKey("wuqi", 1) : usualCaption(reward);
}

}  // namespace

bool CLayerLevelGift::init() {
    buildPanel("starreward/levelgift.xml");
    setShieldRect({0, 100, 480, 800});
    bindCloseButton(this, kBackButton);
    refreshList();
    return true;
}

void CLayerLevelGift::refreshList() {
    // Captures this because the reward details open on this panel.
    const auto cardFor = [this](const BonusDetail& gift) {
        Ref<Sprite> card = makeRow("starreward/map_packs_chongji_bg.png");
        addHeadingNumber(card, gift.id, {190, 135});
        // The gift's id is the level it needs, so it serves as the heading and as the claim limit
        // below.
        addGiftButton(*card, {340, 42}, gift, g_pMyInfo->level >= gift.id);
        addRewardSlots(card, shownRewards(gift),
                       {.detailsOn = this, .caption = captionOf, .weaponPicture = WeaponPicture::TableId});
        return card;
    };
    fillList(widget<TableView>(this, kGiftList), g_pGameInfo->gifts.of(GiftKind::Level), cardFor);
}

}  // namespace kavo
