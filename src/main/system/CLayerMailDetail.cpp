/*
 * Builds the view of one mail from the data passed to `init`. `refreshMail` puts up to four
 * rewards side by side and the text on the screen, and `showReward` asks `lookOf` for the picture,
 * caption and sizes that fit a reward's kind. Claiming itself is left to the opener's callback;
 * this screen only calls it and goes away.
 */
#include "main/system/CLayerMailDetail.h"

#include <algorithm>

#include "core/data/ccMailContainer.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/RewardTables.h"
#include "core/data/tables/UnitTables.h"
#include "equipment/stones/StoneWidgets.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/ComposedText.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

enum Tag { kClaimButton = 1, kBackButton = 2 };

constexpr std::size_t kShownRewards = 4;
constexpr float kPictureScale = 0.85f;
constexpr float kUnitScale = 0.75f;

// Without an icon the reward names no table row.
struct RewardLook {
    Ref<Node> icon;
    std::string caption;
    float scale = kPictureScale;
    float fontSize = 15;
};

// A reward that is an amount. Large ones are counted in ten thousands, of which there may be a rest.
RewardLook amountLook(std::uint32_t amount, std::string_view picture, std::string_view plainKey,
                      std::string_view roundedKey, std::string_view exactKey) {
    // 10000 itself is still written out in full. Above it the amount is divided and the rest
    // dropped: 25000 gives 2 with the rounded text, 30000 gives 3 with the exact one.
    constexpr std::uint32_t kMyriad = 10000;
    return {Sprite::createOrBlank(picture),
            amount <= kMyriad ? composeKey(plainKey, amount)
                              : composeKey(amount % kMyriad != 0 ? roundedKey : exactKey, amount / kMyriad)};
}

RewardLook weaponLook(const WeaponCell* row) {
    if (!row) return {};
    const Ref<Sprite> icon = Sprite::createOrBlank("weaponicon/" + row->icon);
    // The star picture is a child of the icon, so it is scaled along with it. A weapon of 0 stars
    // has none.
    if (row->stars != 0) {
        addSprite(icon, formatText("zhuangbei/knight_equipment_star_%d.png", row->stars), {.at = {40, 3}});
    }
    return {icon, getStringByName("mail_reward_count7")};
}

RewardLook lookOf(const mailType& reward) {
    // For the kinds that are amounts, `id` carries the amount itself; for the others it names the
    // thing given.
    const std::uint32_t id = reward.id;
    switch (reward.kind) {
        case RewardKind::Gold:
            return amountLook(id, "system/mailreward/map_packs_libao_jinbi.png", "mail_reward_count1",
                              "mail_reward_countAdd1", "mail_reward_countAdd4");
        case RewardKind::Crystals:
            return amountLook(id, "system/mailreward/map_packs_zaixianjiangli_shuijing.png", "mail_reward_count2",
                              "mail_reward_countAdd2", "mail_reward_countAdd5");
        case RewardKind::Stamina:
            return amountLook(id, "system/mailreward/map_packs_libao_tili.png", "mail_reward_count3",
                              "mail_reward_countAdd3", "mail_reward_countAdd6");
        case RewardKind::Souls:
            return amountLook(id, "etc/hun.png", "mail_reward_count11", "mail_reward_countAdd8",
                              "mail_reward_countAdd7");
        case RewardKind::SkillStones:
            return amountLook(id, "etc/knight_sign_skillstone2.png", "mail_reward_count12", "mail_reward_countAdd10",
                              "mail_reward_countAdd9");
        case RewardKind::Unit: return {CAvtIcon::create(id, 1), getStringByName("mail_reward_count6"), kUnitScale};
        case RewardKind::Weapon: return weaponLook(GetWeaponCellByid(id));
        case RewardKind::Fragment:
            return {CAvtIcon::createFragPiece(id, reward.count), getStringByName("mail_reward_count8"), kUnitScale, 12};
        case RewardKind::Item: {
            const ccItemClass* item = GetItemBagsCellByid(id);
            if (!item) return {};
            return {Sprite::createOrBlank("itemicon/" + item->icon), getStringByName("mail_reward_count9"),
                    kPictureScale, 12};
        }
        case RewardKind::Stone: {
            const fuwenshiinfo* stone = GetStoneByid(static_cast<int>(id));
            if (!stone) return {};
            return {Sprite::createOrBlank(stoneIconPicture(*stone)), getStringByName("mail_reward_count10")};
        }
    }
    // Reached by a kind that has no case above; the empty look makes `showReward` leave the place
    // blank.
    return {};
}

}  // namespace

bool CLayerMailDetail::init(const ccMailInstance& mail, std::function<void()> onClaim) {
    buildScreen({.file = "system/mail_detailinfo.xml", .menuZ = 10});
    bindCloseButton(this, kBackButton);
    bindButton(this, kClaimButton, [this, onClaim = std::move(onClaim)] {
        // The callback runs before the removal, which may destroy this layer and the handler that
        // holds the callback.
        onClaim();
        removeFromParent();
    });
    refreshMail(mail);
    return true;
}

void CLayerMailDetail::refreshMail(const ccMailInstance& mail) {
    // A mail with six rewards shows the first four, one with none shows just its text.
    const int shown = static_cast<int>(std::min(mail.rewards.size(), kShownRewards));
    for (int place = 0; place < shown; ++place) showReward(mail.rewards[place], place);
    addLabel(this, mail.body, {.size = 15, .box = {300, 0}, .align = TextAlignment::Left}, corner(90, 350));
}

void CLayerMailDetail::showReward(const mailType& reward, int place) {
    // Goes by the numeric order of `RewardKind`, so where a new kind is inserted decides whether
    // it gets its own look or the general gift picture, which has neither caption nor count.
    if (reward.kind > RewardKind::SkillStones) {
        addSprite(this, "system/mailreward/shop_icon_gift.png", {.at = {50 + 74 * place, 325}, .scale = kPictureScale});
        return;
    }
    const RewardLook look = lookOf(reward);
    // The other rewards do not close up over the gap, as their positions come from `place`: place
    // 2 has its icon at x 245 and its labels at x 250.
    if (!look.icon) return;
    const float left = 80.0f * static_cast<float>(place);
    addAt(this, look.icon, {.at = {85 + left, 475}, .anchor = kAnchorCorner, .scale = look.scale});
    addLabel(this, look.caption, {.size = look.fontSize, .box = {58, 0}}, {.at = {90 + left, 450}});
    addLabel(this, formatKey("mail_reward_count5", reward.count), {.size = 15, .box = {58, 0}},
             {.at = {90 + left, 425}});
}

}  // namespace kavo
