// The fight that waits to be replayed, and the two framings in which the server sends it.
#pragma once

#include <vector>

#include "roster/ObjectUnitInfo.h"
#include "social/pvp/ArenaData.h"

namespace kavo {

class Packet;

using TeamValues = std::array<std::uint32_t, kTeamSize>;

// The hit points and the combat power (zhandouli) that each slot starts with.
inline TeamValues g_MyHp{};
inline TeamValues g_EnemyHp{};
inline TeamValues g_MyZdl{};
inline TeamValues g_EnemyZdl{};
// Sent with every fight, and never shown.
inline std::uint32_t g_Myxsz = 0;
inline std::uint32_t g_Enemyxsz = 0;

// The playback takes the steps from the front.
inline std::vector<ArenaData> g_ArenaData;
inline bool g_bWin = false;

// The slots that still stand, the player's and the opponent's.
inline std::vector<int> g_ArenaIdx1;
inline std::vector<int> g_ArenaIdx2;

std::vector<int>& standingSlots(ArenaSide side);
void resetStandingSlots();
// Takes whoever falls in the step out of the standing slots.
void trackDeaths(const ArenaData& step);

// The dragon city's framing, with a count of steps.
void readCountedFight(Packet& packet);
// The stronghold duel's, whose steps go on until a side has fallen or an end marker comes. False, with no steps kept,
// when the message ends before that.
bool readOpenFight(Packet& packet);

}  // namespace kavo
