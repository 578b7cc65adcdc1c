// The practice server's side of a battle, without the screen.
#include "battle/BattleFixture.h"
#include "core/data/tables/MapTables.h"

namespace kavo::test {
namespace {

// Talks to the server with bare packets. The two steps after a request give the answer time to
// reach the globals and the account that the tests then read.
class BattleServerTest : public BattleFixture {
protected:
    void send(const Packet& request) {
        g_pNetMsgHandler->SendMsg(request);
        step(2);
    }
};

TEST_F(BattleServerTest, AStartCostsStaminaAndDealsAnEntryForEverythingOnTheRoad) {
    const std::uint32_t stamina = account().stamina;
    send(battleStartRequest(3005));

    const CombatMap& map = *GetCombatMapByMapId(3005);
    EXPECT_EQ(g_nCombatMapID, 3005);
    EXPECT_EQ(g_vMonsterLoot.size(), map.enemies.size());
    EXPECT_EQ(g_vTreasureLoot.size(), map.treasures.size());
    EXPECT_EQ(g_vCombatActions.size(), map.actions.size());
    EXPECT_EQ(g_fEnemyEnhanceRate, 1);
    EXPECT_GT(g_nOptimalCardTipMapID, 1002);
    EXPECT_EQ(account().stamina, stamina - GetFocusidbyDituid(3005)->stamina);

    // One point of stamina does not pay for the next map, so the start is refused and the map
    // number stays that of the first battle.
    editAccount([](server::Account& account) { account.stamina = 1; });
    send(battleStartRequest(3006));
    EXPECT_EQ(g_nCombatMapID, 3005);
}

TEST_F(BattleServerTest, ARepeatedReportIsGrantedOnce) {
    const server::Account before = account();
    const Mapdiaoluounit& stage = *GetFocusidbyDituid(9001);
    send(battleStartRequest(9001));
    // The same report goes out twice. Experience and crystals may rise by the stage's reward once,
    // and the last byte, 3, is kept as the map's stars.
    for (int i = 0; i < 2; ++i) send(Packet(msg::BattleResult).writeU32(1).writeU32(1).writeU8(3));

    const server::Account after = account();
    EXPECT_EQ(after.exp, before.exp + stage.reward1);
    EXPECT_EQ(after.crystals, before.crystals + stage.crystals);
    EXPECT_EQ(after.mapStars.at(9001), 3);
}

}  // namespace
}  // namespace kavo::test
