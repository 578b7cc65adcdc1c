/*
 * Turns a piece of loot into two picture names and a group. lookOf decides by kind; for units and
 * equipment the value is an id, whose table row supplies quality and job, from which the names are
 * put together. If the row is missing or its quality is out of range, the group's generalLook
 * stands in.
 */
#include "battle/road/LootLook.h"

#include <array>

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/UnitTables.h"

namespace kavo {
namespace {

constexpr std::array kJobSuffixes{"_shield", "_sword", "_staff", "_arrow"};

bool isQuality(std::uint8_t quality) {
    return quality >= kQualityC && quality <= kQualityS;
}

// Call only after isQuality has agreed, since the quality becomes an index counted from kQualityC.
std::string qualitySuffix(std::uint8_t quality) {
    return std::array{"_c", "_b", "_a", "_s"}[quality - kQualityC];
}

LootLook unitLook(std::uint32_t id) {
    const UnitInfo* row = GetUnitInfoByid(id);
    // The job is checked too because it indexes kJobSuffixes.
    if (!row || !isQuality(row->base.quality) || row->base.job >= kJobCount) return generalLook(LootGroup::Units);

    const std::string ending = qualitySuffix(row->base.quality) + kJobSuffixes[row->base.job] + ".png";
    return {"etc/zhanhun/battle_obtain_d" + ending, "etc/zhanhun/battle_obtain_props_fightingspirit" + ending,
            LootGroup::Units};
}

LootLook equipmentLook(std::uint32_t id) {
    // By worn position, and for arms by job.
    constexpr std::array kPictures{"b", "g", "h", "i"};
    constexpr std::array kIcons{"", "clothes", "ring", "shoes"};
    constexpr std::array kArmsIcons{"weapon2", "weapon", "weapon3", "weapon1"};

    const WeaponCell* row = GetWeaponCellByid(id);
    if (!row || !isQuality(row->quality) || row->wornPosition() == 0) return generalLook(LootGroup::Equipment);

    // Worn positions count from 1, and 0 was turned away above.
    const std::size_t position = row->wornPosition() - 1;
    const std::uint8_t job = row->job();
    const bool isArms = row->slotType == SlotType::Arms;
    const std::string quality = qualitySuffix(row->quality);
    // The job ends every picture name except that of a sword fighter's arms. A ring at worn
    // position 3, of quality A and job 0, gives "h_a_shield" here and the icon "ring_a".
    const std::string picture = kPictures[position] + quality + (isArms && job == kJobSword ? "" : kJobSuffixes[job]);
    const std::string icon =
        isArms ? kArmsIcons[job] + (row->quality == kQualityS ? "" : quality) : kIcons[position] + quality;
    return {"etc/zhuangbei/battle_obtain_" + picture + ".png", "etc/zhuangbei/battle_obtain_props_" + icon + ".png",
            LootGroup::Equipment};
}

}  // namespace

LootLook generalLook(LootGroup group) {
    // Both tables follow the order of LootGroup.
    constexpr std::array kPictures{"combat/battle_obtain_d.png", "combat/battle_obtain_a.png",
                                   "combat/battle_obtain_b.png", "combat/battle_obtain_c.png"};
    constexpr std::array kIcons{"combat/battle_obtain_props_fightingspirit.png",
                                "combat/battle_obtain_props_mushrooms.png", "combat/battle_obtain_props_weapon.png",
                                "combat/battle_obtain_props_skillsstone.png"};
    const auto index = static_cast<std::size_t>(group);
    return {kPictures[index], kIcons[index], group};
}

std::optional<LootLook> lookOf(lootinfo loot) {
    switch (loot.kind) {
        case LootKind::Unit: return unitLook(loot.value);
        case LootKind::Equipment: return equipmentLook(loot.value);
        case LootKind::Mushroom: return generalLook(LootGroup::Mushrooms);
        case LootKind::SkillStone: return generalLook(LootGroup::SkillStones);
        default: return std::nullopt;
    }
}

}  // namespace kavo
