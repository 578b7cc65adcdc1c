// What a battle leaves behind for the main state.
#pragma once

namespace kavo {

// The screen that a button of the failure panel asked for.
inline constexpr int kNoScreenAfterFailure = -1;
enum ScreenAfterFailure { kToLevelUp = 2, kToShop = 3, kToStrengthen = 7 };
inline int g_combatFailedGotoID = kNoScreenAfterFailure;
// The player rose a level in the battle.
inline bool g_bCombatLevelUp = false;
// The map results have been fetched since the last battle.
inline bool g_bMapResAccept = false;

}  // namespace kavo
