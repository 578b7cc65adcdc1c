/*
 * Turns a team into numbers in two stages. First a Combinations object gathers the picture ids
 * that are present and adds up the bonuses of complete combinations into percentages per slot. The
 * totals then apply those percentages to the members' values, so the same members must go into
 * both stages. Slots count from 1 with 0 meaning outside the team, while the percentages are
 * indexed from 0.
 */
#include "roster/team/TeamFigures.h"

#include <algorithm>

#include "core/data/AttributeSources.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/UnitTables.h"

namespace kavo {
namespace {

constexpr double kPartnerShare = 0.06;

enum class Counted { AllValues, RaisedValues };

// The running total loses its fraction after every member.
std::uint32_t withMember(std::uint32_t total, std::uint32_t base, std::uint32_t percent, std::uint32_t flat) {
    // The cap stays below the largest 32-bit value, because converting a float beyond that range
    // is undefined.
    constexpr float kLargest = 4e9f;
    const float raised = static_cast<float>(base) * (1 + static_cast<float>(percent) / 100);
    // With a total of 0, a base of 105, 10 percent and a flat 2, the sum is 117.5 and 117 is kept
    // for the next member.
    return static_cast<std::uint32_t>(
        std::min(static_cast<float>(total) + raised + static_cast<float>(flat), kLargest));
}

Attributes sumMembers(const Members& members, const SlotPercentages& percentages, const CMyInfo& player,
                      Counted counted) {
    Attributes totals{};
    for (std::uint32_t slot = 1; slot <= kTeamSize; ++slot) {
        const ObjectUnitInfo* member = memberInSlot(members, slot);
        if (!member) continue;
        const Attributes flat = flatBonus(player, member->uid);
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            const std::uint32_t percent = percentages[slot - 1][i];
            // Skipping drops the member's base value and flat bonus for this attribute too, not
            // just the percentage.
            if (percent == 0 && counted == Counted::RaisedValues) continue;
            totals[i] = withMember(totals[i], member->base.attr[i].value, percent, flat[i]);
        }
    }
    return totals;
}

}  // namespace

Combinations::Combinations(const Members& members, const Partners& partners, CMyInfo& player) {
    const auto add = [this](const ObjectUnitInfo& unit) {
        if (const UnitInfo* row = GetUnitInfoByid(unit.base.unitId)) m_present.insert(row->pictureId);
    };
    std::ranges::for_each(members, add);
    for (const std::uint32_t uid : partners) {
        // Empty slots and uids that the player does not own find no unit and add nothing.
        if (const ObjectUnitInfo* partner = player.GetObjectUnitInfoByid(uid)) add(*partner);
    }
}

std::vector<const LineUp*> Combinations::of(const ObjectUnitInfo& member) {
    const UnitInfo* row = GetUnitInfoByid(member.base.unitId);
    return row ? combinationsOf(row->pictureId) : std::vector<const LineUp*>();
}

bool Combinations::isComplete(const LineUp& combination) const {
    // A combination that names no members counts as complete.
    return std::ranges::all_of(combination.members, [this](std::uint32_t id) { return isPresent(id); });
}

SlotPercentages Combinations::percentages(const Members& members) const {
    SlotPercentages sums{};
    for (const ObjectUnitInfo& member : members) {
        for (const LineUp* combination : of(member)) {
            // The team check must come before the index, as slot 0 would wrap around to a huge
            // one. Bonuses add up: two complete combinations with 10 and 5 for the same attribute
            // give 15.
            if (member.inTeam() && isComplete(*combination))
                addTo(sums[member.teamSlot - 1], combination->bonusPercent);
        }
    }
    return sums;
}

const ObjectUnitInfo* memberInSlot(const Members& members, std::uint32_t slot) {
    return findRow(members, &ObjectUnitInfo::teamSlot, slot);
}

Members membersAmong(std::vector<ObjectUnitInfo> units) {
    std::erase_if(units, [](const ObjectUnitInfo& unit) { return !unit.inTeam(); });
    return units;
}

Attributes partnerBonusOf(const Partners& partners, CMyInfo& player) {
    Attributes bonus{};
    for (const std::uint32_t uid : partners) {
        const ObjectUnitInfo* partner = player.GetObjectUnitInfoByid(uid);
        if (!partner) continue;
        addTo(bonus, partner->base.values());
        addTo(bonus, flatBonus(player, uid));
    }
    // The share is taken once from the whole sum, so fractions are lost once. Three partners with
    // 10 each give 30 and a bonus of 1, where a share per partner would round down to 0 each time.
    for (std::uint32_t& value : bonus) value = static_cast<std::uint32_t>(value * kPartnerShare);
    return bonus;
}

Attributes teamTotals(const Members& members, const SlotPercentages& percentages, const CMyInfo& player) {
    Attributes totals = sumMembers(members, percentages, player, Counted::AllValues);
    // The bonus is read from the player as last stored, so it has to be brought up to date before
    // this call when partners change.
    addTo(totals, player.partnerBonus);
    return totals;
}

Attributes raisedTotals(const Members& members, const SlotPercentages& percentages, const CMyInfo& player) {
    return sumMembers(members, percentages, player, Counted::RaisedValues);
}

Attributes combinationGains(const Members& members, const SlotPercentages& percentages) {
    Attributes gains{};
    for (const ObjectUnitInfo& member : members) {
        if (!member.inTeam()) continue;
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            // Multiplying before dividing keeps small percentages alive: 155 at 10 percent gives
            // 1550 / 100, or 15. The fraction is dropped for each member separately.
            gains[i] += member.base.attr[i].value * percentages[member.teamSlot - 1][i] / 100;
        }
    }
    return gains;
}

Attributes plainTotals(const Members& members) {
    Attributes totals{};
    for (const ObjectUnitInfo& member : members) addTo(totals, member.base.values());
    return totals;
}

}  // namespace kavo
