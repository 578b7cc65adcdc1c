/*
 * Works out what lineups and buffs add to a party, without keeping state or changing the party it
 * is given.
 */
#include "world/dispatch/DispatchRules.h"

#include "roster/LineupBonus.h"

namespace kavo {
namespace {

// Empty slots are left out but the others keep their numbers: heroes in slots 1 and 3 get teamSlot
// 1 and 3.
std::vector<ObjectUnitInfo> teamOf(const DispatchParty& party) {
    std::vector<ObjectUnitInfo> team;
    for (std::uint32_t i = 0; i < kTeamSize; ++i) {
        // A hero arrives with its place in its owner's team.
        if (party[i].unit.uid != 0) team.emplace_back(party[i].unit).teamSlot = i + 1;
    }
    return team;
}

}  // namespace

std::array<Attributes, kTeamSize> partyLineups(const DispatchParty& party) {
    return lineupPercentages(teamOf(party));
}

bool partyCompletesLineup(const DispatchParty& party) {
    return completesLineup(teamOf(party));
}

CandidateBonus candidateBonus(DispatchParty party, std::uint32_t slot, const ObjectUnitInfo& candidate) {
    if (slot < 1 || slot > kTeamSize) return {};
    // The party is a copy, so this trial placement never reaches the caller's.
    party[slot - 1].unit = candidate;
    const Attributes gain = partyLineups(party)[slot - 1];
    // This order fixes which text addBonus shows for each gain.
    return {gain[kHp], gain[kRecovery], gain[kDefence], gain[kMagicDefence], gain[kAttack], gain[kMagicAttack]};
}

PartyTotals partyTotals(const DispatchParty& party, const std::array<Attributes, kTeamSize>& lineups,
                        const Attributes& buffs) {
    PartyTotals totals;
    for (std::size_t slot = 0; slot < kTeamSize; ++slot) {
        const DispatchObj& member = party[slot];
        totals.combatPower += member.combatPower;
        if (member.unit.uid == 0 || !GetUnitInfoByid(member.unit.base.unitId)) continue;
        for (std::size_t i = 0; i < kAttributeCount; ++i) {
            const std::uint64_t base = member.unit.base.attr[i].value;
            // Lineup and buff percentages are added before they are applied: a base of 200 with 10
            // and 5 gives 30. The division drops fractions for each hero separately, so 33 with
            // the same 15 percent gives 4.
            const auto bonus = static_cast<std::int64_t>(base * (lineups[slot][i] + buffs[i]) / 100);
            totals.values[i] += static_cast<std::int64_t>(base) + bonus + member.additions[i];
            totals.bonuses[i] += bonus;
        }
    }
    return totals;
}

}  // namespace kavo
