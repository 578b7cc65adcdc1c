/*
 * Turns story progress into the list of elite maps, opening as many from its start as there are
 * completed chapters.
 */
#include "world/elite/Elites.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "world/MapIdKind.h"

namespace kavo {
namespace {

constexpr std::uint32_t kLastEliteMap = 10'002'000;

}  // namespace

std::uint32_t completedChapters(const CMyInfo& player) {
    const std::uint32_t chapter = chapterOfStoryMap(player.newestMapId);
    if (chapter == 0) return 0;
    // The newest chapter counts once its closing map has a star; until then, chapter 4 gives 3.
    return player.GetStarByMapid(GetMaxMapidByBigMap(player.newestMapId)) > 0 ? chapter : chapter - 1;
}

std::vector<EliteInfo> listElites(const CMyInfo& player) {
    const std::uint32_t unlocked = completedChapters(player);
    std::vector<EliteInfo> elites;
    for (const CombatMap& map : g_vCombatMap) {
        // The size before the push is the new entry's index: two unlocked open indexes 0 and 1.
        if (map.mapId > kEliteMapBase && map.mapId <= kLastEliteMap)
            elites.push_back({map.mapId, elites.size() < unlocked});
    }
    return elites;
}

}  // namespace kavo
