#include "shop/signin/DayCell.h"

#include <algorithm>

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/RewardTables.h"
#include "equipment/WeaponIcon.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/text/TextStyle.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/SpriteNums.h"

namespace kavo {
namespace {

constexpr std::string_view kTimesSign = "icons/main_shuipian_x.png";
constexpr Point kCenter{37, 37};
constexpr Placement kShrunk{.at = kCenter, .scale = 0.7f};
constexpr int kMoneyZ = 2;
constexpr int kMarkZ = 10;

struct Money {
    std::string_view picture = "empty.png";
    std::uint32_t amount = 0;
    std::uint32_t count = 0;
};

Money moneyOf(const everydaysign& day) {
    if (day.gold != 0) return {currencyPicture(ShownReward::kGold), day.gold, day.goldCount};
    if (day.crystals != 0) return {currencyPicture(ShownReward::kCrystals), day.crystals, day.crystalCount};
    return {};
}

// Only the node itself, not what it holds.
void tint(Node* node, bool grey) {
    if (node && grey) node->setColor(kGreyedOut);
}

void tintAll(Node* node, bool grey) {
    if (grey) setGreyedOut(node, true);
}

// A multiplication sign at `at`, and two digits.
void addCount(NodePtr parent, std::uint32_t count, Point at, bool grey) {
    constexpr std::string_view kDigits = "icons/main_shuipian_%d.png";
    count = std::min(count, 99U);
    tint(addSprite(parent, kTimesSign, {.at = at, .scale = 0.7f}), grey);
    tint(addSprite(parent, formatText(kDigits, count / 10), {.at = at + Point(12, 0), .scale = 0.7f}), grey);
    tint(addSprite(parent, formatText(kDigits, count % 10), {.at = at + Point(25, 0), .scale = 0.7f}), grey);
}

// An item of the equipment table shows the level and stage that it comes with.
Sprite* addWeapon(Node& cell, std::uint32_t weaponId) {
    Sprite* icon = addSprite(cell, {});
    if (const WeaponCell* row = GetWeaponCellByid(weaponId)) {
        reSetWeaponIcon(icon, weaponId, row->initStage, row->initStrengthen);
    }
    return icon;
}

// A signed day greys the pictures of its hero and fragment whole, the picture of its item, and the counts of all but
// its equipment, whose icon keeps its colours. A day with goods is a cell of an icon's size; one with money alone keeps
// the size of its money's picture.
void addGoods(MenuItem& cell, const everydaysign& day, bool grey) {
    if (day.unitId == 0 && day.weaponId == 0 && day.fragmentId == 0 && day.itemId == 0) return;
    cell.setContentSize(kRewardIconSize);
    if (day.unitId != 0) {
        tintAll(addAt(cell, CAvtIcon::create(day.unitId, 0), kShrunk), grey);
        addCount(cell, day.unitCount, {39, 25}, grey);
    } else if (day.weaponId != 0) {
        addCount(addWeapon(cell, day.weaponId), day.weaponCount, {44, 20}, grey);
    } else if (day.fragmentId != 0) {
        tintAll(addAt(cell, CAvtIcon::createFragPiece(day.fragmentId, day.fragmentCount), kShrunk), grey);
    } else if (Node* icon = addRewardIcon(cell, {.kind = ShownReward::kItem, .id = day.itemId}, kCenter)) {
        tint(icon, grey);
        addCount(icon, day.itemCount, {44, 10}, grey);
    }
}

// Returns the width as shown.
float addNumber(Node& cell, std::uint32_t value, float right, bool grey) {
    constexpr float kScale = 0.5f;
    Node* number = addAt(cell, SpriteNums::create(value, "combat/battle_pingji_%d.png", 18, 24),
                         {.at = {right, 7}, .z = kMoneyZ, .anchor = Point(1, 0.5f), .scale = kScale});
    tintAll(number, grey);
    return number->getContentSize().width * kScale;
}

void addMoneyFigures(Node& cell, const Money& money, bool grey) {
    float right = kRewardIconSize.width;
    if (money.count > 1) {
        right -= addNumber(cell, money.count, right, grey);
        addSprite(cell, kTimesSign, {.at = {right - 2, 10}, .z = kMoneyZ, .scale = 0.75f});
        right -= 9;
    }
    if (money.amount > 0) addNumber(cell, money.amount, right, grey);
}

}  // namespace

Ref<MenuItem> makeDayCell(const everydaysign& day, DayState state) {
    const Money money = moneyOf(day);
    Ref<MenuItem> cell = MenuItem::createWithImages(Sprite::createOrBlank(money.picture));
    const bool grey = state == DayState::Signed;
    addGoods(*cell, day, grey);
    addMoneyFigures(*cell, money, grey);
    if (day.vipLevel != 0) tint(addSprite(cell, formatText("bonus/vip%d.png", day.vipLevel), {.at = {38, 63}}), grey);

    if (state == DayState::Today) addSprite(cell, "bonus/map_qiandao_today_bg.png", {.at = kCenter, .z = kMarkZ});
    if (grey) {
        tint(cell.get(), true);
        cell->setEnabled(false);
        addSprite(cell, "zhuangbei/knight_equipment_bg2.png", {.at = {40, 40}, .z = kMarkZ});
    }
    return cell;
}

}  // namespace kavo
