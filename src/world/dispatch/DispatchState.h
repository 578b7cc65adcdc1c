// The cooperation ("dispatch") mode as the server last described it: the borrowed party, its buffs and the run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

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
using DispatchParty = std::array<DispatchObj, kTeamSize>;

inline DispatchParty g_DispatchObjs{};
// Percentages: by slot those of the completed lineups, and for the whole party those of the bought buffs.
inline std::array<Attributes, kTeamSize> g_lineupDispatch{};
inline Attributes g_buffvalue{};

inline constexpr std::uint32_t kDispatchLines = 3;
inline constexpr std::uint32_t kDispatchTiers = 3;
inline constexpr std::uint32_t kBuffPercentPerLevel = 20;

struct DispatchInfo {
    std::uint32_t stars = 0;        // the currency of the buffs
    std::uint32_t entryFigure = 0;  // shown on the entry screen with "dp_text2"
    std::uint32_t triesLeft = 0;
    std::array<std::uint32_t, kDispatchLines> bestResult{};
    std::array<std::uint32_t, kDispatchLines> stageReached{};  // 0 when no run is on that line
    std::uint32_t runningLine = 0;                             // as sent: check it before it indexes anything
    std::uint32_t tier = 0;                                    // that of the player's level
    // What the player has chosen for the run that is being prepared or played.
    std::uint32_t chosenLine = 0;
    bool moneyOption = false;
};

inline DispatchInfo g_dispatchInfo;
// The name of the line and tier that are being played.
inline std::string g_strDispatchMap;

}  // namespace kavo
