/*
 * Builds a card list from the login gifts that the base class holds ready. The layout must be
 * built first, because the explanation text and the list are widgets looked up in it. A tap on a
 * claim button goes to the base class, which also deals with the reply.
 */
#include "shop/gifts/CLayerLoginGift.h"

#include "core/data/CGameInfo.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {
enum Tag { kExplanation = 2, kCardList = 3 };
}

bool CLayerLoginGift::init() {
    buildDialog("bonus/loginbonus.xml", "layerlogingift");
    setText(this, kExplanation, getStringByName("loginbonustext"), kGold);
    SetGiftDetail();
    return true;
}

void CLayerLoginGift::SetGiftDetail() {
    fillList(widget<TableView>(this, kCardList), gifts(), [this](const BonusDetail& gift, int index) {
        Ref<Sprite> card = makeRow("bonus/map_packs_bg_1.png");
        addHeadingNumber(card, gift.id, {167, 130});
        // The claim carries no row and takes the first gift, so the button may work only on row 0.
        addClaimButton(card, {340, 42}, index == 0 && g_pGameInfo->gifts.loginGiftLock == 0, [this] { OnGetClick(); });
        addRewardSlots(card, shownRewards(gift),
                       {.detailsOn = this, .unitDetailZ = kGiftUnitDetailZ, .weaponPicture = WeaponPicture::TableId});
        return card;
    });
}

}  // namespace kavo
