// The pictures that cover the screen on the way into and out of a battle.
#pragma once

#include <array>

namespace kavo {

inline constexpr const char* kMainLoadingPicture = "loading/main_loading.png";
inline constexpr std::array g_combatLoading = {"loading/1.png", "loading/2.png", "loading/3.png", "loading/4.png",
                                               "loading/5.png"};

// Which of `g_combatLoading` the next battle shows.
inline int g_combatLoadingIndex = 0;
// Whether the loading state leads from the main state, or from a battle, into a battle.
inline bool g_bCombatLoading = false;

// The picture before a battle: a fixed one for beginners, else the chosen one of `g_combatLoading`.
const char* combatLoadingPicture();
// That picture when `g_bCombatLoading` is set, else the main one.
const char* loadingPicture();

}  // namespace kavo
