/*
 * Works out the figures of the hero screens from the game tables and the player's data, without
 * touching any widget. Combat power is the plain sum of the attributes. The bonus functions each
 * return one value per attribute, and finalAttributes takes such arrays and applies them in a
 * fixed order. All of it is integer arithmetic that rounds down.
 */
#include "roster/detail/HeroStatistics.h"

#include <algorithm>
#include <numeric>

#include "core/data/AttributeSources.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/UnitTables.h"
#include "roster/LineupBonus.h"
#include "world/worldboss/LuckyLineupFlag.h"

namespace kavo {
namespace {

// Raising 150 by 15 percent gives 150 * 115 / 100 = 172, the half being dropped.
std::uint32_t raised(std::uint32_t value, std::uint32_t percent) {
    return value * (percent + 100) / 100;
}

}  // namespace

std::uint32_t attributeSum(const Attributes& attributes) {
    return std::accumulate(attributes.begin(), attributes.end(), 0U);
}

// The growths are added to the unit's present values: a sum of 500 with growths totalling 10 gives
// 500 + 119 * 10 = 1690.
std::uint32_t grownPower(const UnitInfoBase& unit, const UnitInfoBase& kind) {
    std::uint32_t growth = 0;
    for (const GrowingValue& attribute : kind.attr) growth += attribute.growth;
    return attributeSum(unit.values()) + (kMaxUnitLevel - 1) * growth;
}

// Only the equipment depends on the war soul; talents and stones count for the whole player.
// kAttributeSources maps each attribute to its talent and stone.
Attributes flatBonus(const CMyInfo& player, std::uint32_t uid) {
    Attributes bonus = player.GetWeaponInfoByUnitId(uid).attr;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        const AttributeSources& source = kAttributeSources[i];
        bonus[i] += CMyInfo::TalentLevelToValue(source.talent, player.talentLevels[source.talent]);
        bonus[i] += player.stones.bonus[source.stone];
    }
    return bonus;
}

Attributes raisedBy(const Attributes& values, const Attributes& percent) {
    Attributes result{};
    for (std::size_t i = 0; i < kAttributeCount; ++i) result[i] = raised(values[i], percent[i]);
    return result;
}

Attributes luckyPercentages(const ObjectUnitInfo& unit) {
    if (!g_bBoss || !unit.inTeam()) return {};
    // Team slots count from 1, so the team test has to come before this index.
    return lineupPercentages(g_pMyInfo->units, g_vluckylineup)[unit.teamSlot - 1];
}

Attributes finalAttributes(const Attributes& base, const Attributes& lineupPercent, const Attributes& flat,
                           const SetBonus& sets) {
    Attributes result{};
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        // A base of 100 with 10 percent from lineups, 40 flat and 20 percent from sets gives 110,
        // 150, then 180: sets raise the flat bonus too, lineups do not.
        result[i] = raised(raised(base[i], lineupPercent[i]) + flat[i], sets[kAttributeSources[i].set]);
    }
    return result;
}

std::vector<const LineUp*> combinationsOf(std::uint32_t memberId) {
    std::vector<const LineUp*> found;
    for (const LineUp& row : g_vlineup) {
        // The pointers lead into g_vlineup and last only while that table stays unchanged.
        if (std::ranges::count(row.members, memberId) != 0) found.push_back(&row);
    }
    return found;
}

// The match is exact: a cap of 30 gets the default colour, not that of 29.
Color levelCapColor(unsigned levelCap) {
    switch (levelCap) {
        case 29: return kWhite;
        case 39: return {72, 255, 0};
        case 49: return {42, 207, 255};
        case 69: return {255, 55, 196};
        case 79: return {255, 240, 0};
        case 99:
        case 119: return {177, 142, 90};
        default: return {255, 81, 19};
    }
}

unsigned countBits(std::uint32_t value, std::vector<unsigned>& digits) {
    unsigned count = 0;
    // The loop body runs at least once, so 0 yields one digit; 120 yields 0, 2, 1 and returns 3.
    do {
        digits.push_back(value % 10);
        value /= 10;
        ++count;
    } while (value != 0);
    return count;
}

}  // namespace kavo
