// Whether the lucky lineups, which count only against the world boss, show in a hero's figures.
#pragma once

namespace kavo {

// Set by the world-boss screen while it shows a member of its party.
inline bool g_bBoss = false;

}  // namespace kavo
