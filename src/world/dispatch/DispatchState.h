// The cooperation ("dispatch") mode as the server last described it: the borrowed party, its buffs and the run.
#pragma once

#include <array>
#include <cstdint>

#include "roster/ObjectUnitInfo.h"

namespace kavo {

// One party slot; the same layout as on the wire. A `unit.uid` of 0 means that the slot is empty.
struct DispatchObj {
    ObjectUnitInfo unit;
    Attributes additions{};
    std::uint32_t critical = 0;
    std::uint32_t combatPower = 0;
};
static_assert(sizeof(DispatchObj) == 184);

// The player's own hero first, then the three borrowed ones.
inline std::array<DispatchObj, kTeamSize> g_DispatchObjs{};
// Percentages: by slot those of the completed lineups, and for the whole party those of the bought buffs.
inline std::array<Attributes, kTeamSize> g_lineupDispatch{};
inline Attributes g_buffvalue{};

}  // namespace kavo
