// The fixture of tests that play a battle: a veteran is logged in, and a bare screen stands in for the main state.
//
//     TEST_F(FightTest, ALineHurtsTheEnemy) {
//         enterBattle(1003, [] { dealOnly(kMoveThreeForward, kCardSword); });
//         walkToFight();
//         drawLine({0, 1, 2});
//     }
#pragma once

#include "battle/CLayerCombat.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/CStateMgr.h"
#include "server/Account.h"
#include "support/SceneTest.h"

namespace kavo::test {

class BattleFixture : public SceneTest {
public:
    // Enough for a whole battle.
    static constexpr int kBattleFrames = 600 * kFramesPerSecond;

    // Asks the server for the battle and returns on the screen's first frame. `adjust` runs between the server's reply
    // and the building of the screen: it may change the start data, `g_pMyInfo` and `g_tables`.
    void enterBattle(std::uint32_t mapId, const std::function<void()>& adjust = {}, Where where = Where::current());
    // For the battles that the server does not deal; set `g_bWorldBoss` or `g_bOpenCG` first.
    void enterBattleState(Where where = Where::current());
    // Makes every dealt card the same.
    static void dealOnly(int moveKind, int combatType);
    // Takes off the player's equipment, talents, lineup and partner bonuses and stones, so that only the heroes count.
    static void stripBonuses();

    // Brings the client's copy of the player up to date, as `enterBattle` does.
    void fetchPlayer();

    CLayerCombat& battle() const;
    BattleState& state() const { return battle().state(); }
    template <class Component>
    Component& part() const {
        return battle().part<Component>();
    }

    bool isOver() const { return state().m_bResultSent || state().m_bPartyDead; }

    // The slots are two rows of four.
    static Point slotCenter(int slot) { return {58 + 121 * (slot % 4), 625 + 104 * (slot / 4)}; }

    void waitForMove(Where where = Where::current());
    void waitForLine(Where where = Where::current());
    // These two wait until the board takes them.
    void playMove(int slot, Where where = Where::current());
    void drawLine(const std::vector<int>& slots, Where where = Where::current());

    // Plays the first move card, and draws along the top row in fights, until the condition holds.
    void playUntil(const std::function<bool()>& condition, Where where = Where::current());
    // Until the first line can be drawn.
    void walkToFight(Where where = Where::current());

protected:
    void SetUp() override;
};

}  // namespace kavo::test
