/*
 * Chooses the loading picture by the player's level and the two shared loading variables.
 */
#include "core/state/LoadingPictures.h"

#include "core/data/CMyInfo.h"

namespace kavo {
namespace {

constexpr int kFirstSeasonedLevel = 15;

}  // namespace

const char* combatLoadingPicture() {
    if (g_pMyInfo->level < kFirstSeasonedLevel) return "loading/6.png";
    // The remainder keeps the index in range: 7 picks entry 2, `loading/3.png`.
    return g_combatLoading[static_cast<std::size_t>(g_combatLoadingIndex) % g_combatLoading.size()];
}

const char* loadingPicture() {
    return g_bCombatLoading ? combatLoadingPicture() : kMainLoadingPicture;
}

}  // namespace kavo
