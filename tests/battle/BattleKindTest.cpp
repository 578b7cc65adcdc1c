/*
 * Checks that setDispatchorTowerFlag sorts map ids: 8,000,000 to 8,999,999 are cooperation
 * battles, 9,000,000 to 9,999,999 tower battles, and the ids tried outside are neither.
 */
#include <gtest/gtest.h>

#include "battle/BattleStart.h"

namespace kavo::test {

TEST(BattleKind, TheMapIdTellsACooperationFromATowerBattle) {
    const struct {
        int mapId;
        bool dispatch;
        bool tower;
    } cases[]{
        {1001, false, false},     {7'999'999, false, false}, {8'000'000, true, false},   {8'999'999, true, false},
        {9'000'000, false, true}, {9'999'999, false, true},  {10'001'001, false, false}, {-8'000'000, false, false},
    };
    for (const auto& [mapId, dispatch, tower] : cases) {
        // Both start as true, so a false result proves that the call cleared the flag.
        g_bDispatchCombat = g_bTowerCombat = true;
        g_nCombatMapID = mapId;
        setDispatchorTowerFlag();
        EXPECT_EQ(g_bDispatchCombat, dispatch) << mapId;
        EXPECT_EQ(g_bTowerCombat, tower) << mapId;
    }
}

}  // namespace kavo::test
