// The arithmetic of a battle team: the combinations that it completes, its totals, and what its partners add.
#pragma once

#include <set>

#include "roster/detail/HeroStatistics.h"

namespace kavo {

inline constexpr unsigned kPartnerSlots = 12;

// `uid`s by slot; 0 is an empty slot.
using Partners = std::array<std::uint32_t, kPartnerSlots>;
using Members = std::vector<ObjectUnitInfo>;

// The player level at which a partner slot opens.
constexpr unsigned partnerSlotLevel(unsigned slot) {
    return 15 + 5 * slot;
}

// Combinations name war souls by picture id, which evolving does not change. Partners count as present.
class Combinations {
public:
    Combinations(const Members& members, const Partners& partners, CMyInfo& player);

    static std::vector<const LineUp*> of(const ObjectUnitInfo& member);
    bool isPresent(std::uint32_t pictureId) const { return m_present.contains(pictureId); }
    bool isComplete(const LineUp& combination) const;
    SlotPercentages percentages(const Members& members) const;

private:
    std::set<std::uint32_t> m_present;
};

// Null when the slot is empty.
const ObjectUnitInfo* memberInSlot(const Members& members, std::uint32_t slot);

// Those of the war souls that are in the battle team.
Members membersAmong(std::vector<ObjectUnitInfo> units);

// A share of all that the partners have, for the team as a whole.
Attributes partnerBonusOf(const Partners& partners, CMyInfo& player);

// The members' values with their percentages and flat bonuses, plus the player's partner bonus.
Attributes teamTotals(const Members& members, const SlotPercentages& percentages, const CMyInfo& player);

// The same sum without the partner bonus, over only the values that a combination raises.
Attributes raisedTotals(const Members& members, const SlotPercentages& percentages, const CMyInfo& player);

// What the percentages alone add.
Attributes combinationGains(const Members& members, const SlotPercentages& percentages);

// For another player's members, whose values are final already.
Attributes plainTotals(const Members& members);

}  // namespace kavo
