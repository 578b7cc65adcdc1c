/*
 * Turns rewards into pictures, captions and pop-ups. addRewardSlots walks the list, lets
 * addRewardIcon choose a picture by kind, and lays a touch area over an icon that may be tapped.
 * The tap goes to openRewardDetails, which chooses the pop-up by the same kind. Units, equipment,
 * fragments and items are found by their id, while the currencies have fixed pictures. Equipment
 * or an item without a table row yields no icon, and so no touch area either.
 */
#include "shop/rewards/RewardSlots.h"

#include <algorithm>

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/RewardTables.h"
#include "core/data/tables/UnitTables.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/items/CLayerItemBagDetail.h"
#include "roster/items/RewardTexts.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

using enum ShownReward::Kind;

constexpr Modal kWeaponModal{.z = 250};
constexpr std::uint32_t kGoldPerCaptionUnit = 10000;

Node* addWeaponIcon(NodePtr parent, std::uint32_t cellId, Point at, WeaponPicture picture) {
    const WeaponCell* row = GetWeaponCellByid(cellId);
    if (!row) return nullptr;
    return addAt(parent, makeWeaponIconWithJob(*row, picture), {.at = at});
}

Node* addItemIcon(NodePtr parent, std::uint32_t classId, Point at) {
    const ccItemClass* row = GetItemBagsCellByid(classId);
    return row ? addSprite(parent, "itemicon/" + row->icon, {.at = at}) : nullptr;
}

// Relies on the order of ShownReward::Kind: the kinds from kUnit on carry an id and have details
// to open, while the currencies before it have none. A new currency must therefore be placed
// before kUnit. Equipment can be switched off separately through the row.
bool takesTaps(const ShownReward& reward, const SlotRow& row) {
    return row.detailsOn && reward.kind >= kUnit && (reward.kind != kWeapon || row.equipmentTakesTaps);
}

}  // namespace

std::string_view currencyPicture(ShownReward::Kind kind) {
    switch (kind) {
        case ShownReward::kGold: return "etc/map_packs_libao_jinbi.png";
        case kCrystals: return "etc/map_packs_zaixianjiangli_shuijing.png";
        case kStamina: return "etc/map_packs_libao_tili.png";
        case kSkillStones: return "etc/map_packs_zaixianjiangli_jinengshi.png";
        case kTickets: return "etc/map_packs_zaixianjiangli_hunluoquan.png";
        default: return {};
    }
}

std::string usualCaption(const ShownReward& reward) {
    switch (reward.kind) {
        // Gold is captioned in units of 10000 and the division drops the rest, so 25000 gold
        // passes 2 to the text and 9999 passes 0.
        case ShownReward::kGold: return formatKey("bonusjinbi", reward.amount / kGoldPerCaptionUnit);
        case kCrystals: return formatKey("bonusshuijin", reward.amount);
        case kStamina: return formatKey("bonustili", reward.amount);
        case kSkillStones: return formatKey("bonusjinengshi", reward.amount);
        case kTickets: return formatKey("bonushunluoquan", reward.amount);
        case kUnit:
        case kFragment: return formatKey("zhanhun", reward.amount);
        case kWeapon: return rewardName({RewardKind::Weapon, reward.id}).value_or("");
        case kItem: return formatKey("daoju", reward.amount);
    }
    return {};
}

std::size_t addRewardSlots(NodePtr parent, const std::vector<ShownReward>& rewards, const SlotRow& row) {
    const std::size_t count = std::min(rewards.size(), row.slots);
    for (std::size_t slot = 0; slot < count; ++slot) {
        const ShownReward& reward = rewards[slot];
        // With the default row the icons stand at x = 65, 150 and 235.
        const Point at = row.firstSlot + Point(row.pitch * static_cast<float>(slot), 0);
        const Node* icon = addRewardIcon(parent, reward, at, kRewardUnitScale, row.weaponPicture);
        if (icon && takesTaps(reward, row)) {
            // Equipment is a button of its own picture; the others have a button of a fixed size over them.
            const Size area = reward.kind == kWeapon ? icon->getContentSize() : kRewardIconSize;
            // The handler keeps its own copy of the reward, since it runs long after this call and
            // the list may be gone by then. The screen is kept as a plain pointer and has to
            // outlive the touch area.
            addTouchArea(
                parent, area, {.at = at, .tag = static_cast<int>(reward.id)},
                [screen = row.detailsOn, reward, z = row.unitDetailZ] { openRewardDetails(screen, reward, z); });
        }
        // The caption is drawn even when the icon is missing, and such a slot still counts in the
        // result.
        addLabel(parent, row.caption(reward), row.captionStyle, {.at = at - Point(0, row.captionDrop)});
    }
    return count;
}

Node* addRewardIcon(NodePtr parent, const ShownReward& reward, Point at, float unitScale, WeaponPicture weaponPicture) {
    // The scale applies to units and fragments; the other pictures are drawn at their own size.
    const Placement shrunk{.at = at, .scale = unitScale};
    switch (reward.kind) {
        case kUnit: return addAt(parent, CAvtIcon::create(reward.id, 1), shrunk);
        case kFragment: return addAt(parent, CAvtIcon::createFragPiece(reward.id, reward.amount), shrunk);
        case kWeapon: return addWeaponIcon(parent, reward.id, at, weaponPicture);
        case kItem: return addItemIcon(parent, reward.id, at);
        default: return addSprite(parent, currencyPicture(reward.kind), {.at = at});
    }
}

void openRewardDetails(Node* screen, const ShownReward& reward, int unitDetailZ) {
    const Modal kUnitModal{.z = unitDetailZ};
    switch (reward.kind) {
        case kUnit: openUnitDetail(screen, reward.id, kUnitModal); break;
        case kWeapon: openModal(screen, HeroWeaponOperate::createForRow(reward.id), kWeaponModal); break;
        case kFragment:
            // A fragment's id is not a unit's id: its table row names the unit whose details open.
            if (const unitfragment* row = findLastRow(g_vunitfragment, &unitfragment::id, reward.id)) {
                openUnitDetail(screen, row->unitId, kUnitModal);
            }
            break;
        case kItem:
            if (GetItemBagsCellByid(reward.id)) openPackDetail(screen, reward.id);
            break;
        default: break;
    }
}

MenuItem* addClaimButton(NodePtr card, Point at, bool enabled, std::function<void()> onClaim,
                         std::string_view soundFile) {
    MenuItem* button = addButton(card, "etc/map_packs_bg_lingqu.png", {.at = at}, std::move(onClaim), soundFile);
    // A card that cannot be claimed keeps its button, which then shows this second picture and
    // takes no taps.
    button->setDisabledImage(Sprite::createOrBlank("etc/map_packs_bg_lingqu_02.png"));
    button->setEnabled(enabled);
    return button;
}

void addHeadingNumber(NodePtr card, std::uint32_t number, Point unitsAt) {
    const auto addDigit = [&card](std::uint32_t digit, Point at) {
        addSprite(card, formatText("bonus/map_packs_%d.png", digit), {.at = at});
    };
    // The tens digit is drawn 15 to the left, and left out below 10: 7 gives one picture at
    // unitsAt, 25 gives a 2 beside a 5. The remainder keeps each digit within 0 to 9, so the
    // picture's name stays valid.
    if (number > 9) addDigit(number / 10 % 10, unitsAt - Point(15, 0));
    addDigit(number % 10, unitsAt);
}

}  // namespace kavo
