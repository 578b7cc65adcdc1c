/*
 * Draws equipment icons as a set of tagged child sprites. `drawPictures` adds the parts on the
 * first call and afterwards only changes their pictures, so a slot can be redrawn for another
 * item. Blueprints use the same sprites but clear them first. Each of the two kinds removes what
 * the other left behind, so one slot can switch between them.
 */
#include "equipment/WeaponIcon.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/RewardTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {
namespace {

constexpr std::string_view kNoPicture = "empty.png";
constexpr std::uint32_t kMaxStars = 9;

// Having no stars, or more than there are pictures for, gives the empty picture: 0 and 10 both do,
// while 9 gives knight_equipment_star_9.png.
std::string xingxingpic(std::uint32_t stars) {
    if (stars == 0 || stars > kMaxStars) return std::string(kNoPicture);
    return formatText("zhuangbei/knight_equipment_star_%d.png", stars);
}

std::string_view markPicture(EquipMark mark) {
    switch (mark) {
        case kWorn: return "zhuangbei/knight_equipment_icon_equip.png";
        case kWornByThisHero: return "zhuangbei/knight_equipment_icon_equip2.png";
        default: return kNoPicture;
    }
}

void addParts(NodePtr icon) {
    // A sprite that last showed a blueprint still has that picture as a child.
    icon->removeChildByTag(kIconBlueprint);
    addSprite(icon, kNoPicture, corner(0, 0, 0, kIconPicture));
    addSprite(icon, kNoPicture, corner(-8, -4, 0, kIconWornMark));
    addSprite(icon, kNoPicture, corner(-8, 55, 0, kIconJob))->setScale(0.7f);
    addSprite(icon, kNoPicture, corner(43, 13, 0, kIconStars));
    CCNodePastry* level = addAt(icon, CCNodePastry::create(), corner(1, -5, 0, kIconLevel));
    level->setHorizontalAlignment(TextAlignment::Right);
    level->setContentSize({69, 24});
    addSprite(icon, "zhuangbei/knight_equipment_bg2.png", {.at = {37, 37}, .tag = kIconSelection});
}

// False, with nothing drawn, when there is no such row.
bool drawPictures(NodePtr icon, std::uint32_t cellId, EquipMark mark, bool grey, bool selected) {
    const WeaponCell* cell = GetWeaponCellByid(cellId);
    if (!icon || !cell) return false;
    // The level child stands for the whole set of parts: if it is there, so are the others.
    // `reSetTuzhiIcon` removes it with the rest, which makes the next call here build them again.
    if (!icon->getChildByTag(kIconLevel)) addParts(icon);

    showWidget(icon, kIconSelection, selected);
    for (const int part : {kIconPicture, kIconJob, kIconStars}) setGreyedOut(widget(icon, part), grey);
    setPicture(icon, kIconPicture, "weaponicon/" + cell->icon);
    setPicture(icon, kIconWornMark, markPicture(mark));
    setPicture(icon, kIconJob, jobSymbolPicture(cell->job()));
    setPicture(icon, kIconStars, xingxingpic(cell->stars));
    return true;
}

void drawLevel(CCNodePastry& text, unsigned level, bool grey) {
    text.setGrey(grey);
    text.begin();
    text.pushpic("icons/main_icon_lv.png", VerticalAlignment::Bottom);
    // One picture per digit: level 27 pushes the level sign, then 2, then 7.
    for (const char digit : std::to_string(level)) {
        text.pushpic(formatText("icons/main_icon_%d.png", digit - '0'), VerticalAlignment::Bottom);
    }
    text.end();
}

}  // namespace

Ref<Sprite> makeWeaponIconWithJob(const WeaponCell& row, WeaponPicture picture) {
    constexpr float kJobBadgeScale = 0.7f;
    // The id form adds ".png" itself, while the row's icon name must already carry its extension.
    Ref<Sprite> icon = Sprite::createOrBlank(picture == WeaponPicture::TableId ? formatText("weaponicon/%d.png", row.id)
                                                                               : "weaponicon/" + row.icon);
    addSprite(icon, jobSymbolPicture(row.job()),
              {.at = {5, icon->getContentSize().height - 5}, .scale = kJobBadgeScale});
    return icon;
}

void reSetWeaponIcon(NodePtr sprite, std::uint32_t cellId, unsigned /*stage*/, unsigned level, EquipMark mark,
                     bool grey, bool selected) {
    if (drawPictures(sprite, cellId, mark, grey, selected)) {
        drawLevel(*widget<CCNodePastry>(sprite, kIconLevel), level, grey);
    }
}

void reSetCompoundWeaponIcon(NodePtr sprite, std::uint32_t cellId, unsigned /*stage*/, unsigned /*level*/,
                             EquipMark mark, bool grey, bool selected) {
    // `drawPictures` sets the worn mark as for any icon, so it is hidden afterwards. The level
    // stays out because `drawLevel` is not called.
    if (drawPictures(sprite, cellId, mark, grey, selected)) hideWidget(sprite, kIconWornMark);
}

void reSetTuzhiIcon(NodePtr sprite, std::uint32_t classId, bool grey) {
    if (!sprite) return;
    // Clears everything before the lookup, so an unknown class leaves no old picture standing.
    sprite->removeAllChildren();
    if (const ccItemClass* item = GetItemBagsCellByid(classId)) {
        setGreyedOut(addSprite(sprite, "itemicon/" + item->icon, corner(0, 0, 0, kIconBlueprint)), grey);
    }
}

// An owner of 0 means that nobody wears the item, and an owner who is not among the player's units
// counts the same. `kWornByThisHero` is never returned, so a screen that wants it must pass it to
// `reSetWeaponIcon` itself.
EquipMark equipMarkOf(const serverWeaponInfo& item) {
    return item.ownerUnitId != 0 && g_pMyInfo->GetObjectUnitInfoByid(item.ownerUnitId) ? kWorn : kUnworn;
}

void drawOwnedWeapon(NodePtr sprite, const serverWeaponInfo& item, bool grey, bool selected) {
    reSetWeaponIcon(sprite, item.cellId, item.evolveStage, item.strengthenLevel, equipMarkOf(item), grey, selected);
}

}  // namespace kavo
