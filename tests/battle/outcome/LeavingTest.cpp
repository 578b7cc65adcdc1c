// Battles that are not won: the options, giving up, the three deaths and the failure panel.
#include "audio/Audio.h"
#include "battle/BattleFixture.h"
#include "battle/BattleReturn.h"
#include "battle/board/AutoBattle.h"
#include "battle/road/LootDisplay.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {
namespace {

const Query kOptions = picture("combat/battle_get_moreoptions.png");
const Query kLeave = picture("combat/battle_get_leavethegame.png");
// The loot view, the quit dialog and the death panel share this picture, so a tap on it means
// whichever of them is open.
const Query kConfirm = picture("etc/knight_talent_confirm.png");
const Query kTick = picture("etc/main_hook.png");
const Query kDeathPanel = picture("combat/battle_leave_tips_bg1.png");
const Query kFailurePanel = picture("combat/statistics_get_fightingfail_bg1.png");
// A fixed point, because the tick has no picture to aim at until it is set.
constexpr Point kTickBox{107, 358};

class LeavingTest : public BattleFixture {
protected:
    void playUntilDead() {
        playUntil([this] { return state().m_bPartyDead; });
    }
    // Follows a death from its banner over the death panel to the failure panel, checking that
    // each makes way for the next. It confirms without the tick, so nothing is paid.
    void giveUp(const std::string& banner) {
        waitFor(picture(banner));
        waitFor(kDeathPanel);
        EXPECT_FALSE(sees(picture(banner)));
        tap(kConfirm);
        waitFor(kFailurePanel);
        EXPECT_FALSE(sees(kDeathPanel));
    }
    // The button on the failure panel decides which screen the main state is to open, and that
    // choice is left in a global.
    void expectToLeaveFor(const std::string& button, int screen) {
        tap(picture(button));
        waitForState(StateId::Main);
        EXPECT_EQ(g_combatFailedGotoID, screen);
    }
};

TEST_F(LeavingTest, TheOptionsHoldTheBattleUntilTheyAreClosed) {
    enterBattle(1003);
    stepSeconds(3);
    tap(kOptions);
    screenshot("battle_options");
    // A tap on a card while the options are open must not play it; the same slot works again once
    // they are closed.
    tap(slotCenter(0));
    EXPECT_TRUE(state().awaitsMove());

    tap(picture("combat/battle_get_viewitem.png"));
    screenshot("battle_view_loot");
    tap(kConfirm);
    tap(kLeave);
    tap(picture("etc/knight_talent_cancel.png"));
    tap(picture("combat/battle_get_backtothegame.png"));
    EXPECT_TRUE(heard("music/menu_cancel.mp3"));
    playMove(0);
    EXPECT_FALSE(state().awaitsMove());
}

TEST_F(LeavingTest, LeavingForFreeKeepsNothing) {
    const server::Account before = account();
    enterBattle(1003);
    walkToFight();
    tap(kOptions);
    tap(kLeave);
    const Node& covers = battle().layer(BattleLayer::Cover);
    // Counted before the confirmation, so that a picture added during the closing would show up as
    // a larger number.
    const std::size_t made = covers.getChildren().size();
    tap(kConfirm);
    // The closing picture was made with the screen, transparent, and now fades in.
    waitFor(picture("loading/main_loading.png"));
    EXPECT_EQ(covers.getChildren().size(), made);
    waitForState(StateId::Main);
    EXPECT_EQ(sent(msg::QuitBattle).size(), 1u);
    EXPECT_EQ(account().crystals, before.crystals);
}

TEST_F(LeavingTest, PayingKeepsTheLootButNeedsTheCrystals) {
    // Keeping the loot costs 10 crystals, so 9 are one too few. The refusal leaves the dialog open
    // with its tick, and the second confirmation goes through without setting it again.
    editAccount([](server::Account& account) { account.crystals = 9; });
    const std::uint32_t goldBefore = account().gold;
    enterBattle(1004, [] { dealOnly(kMoveThreeForward, kCardSword); });
    // Waits for a moment with gold in hand and the next move still to be chosen, so the amount
    // noted is the one carried out.
    playUntil([this] { return part<LootDisplay>().gold() > 0 && state().awaitsMove(); });
    const int collected = part<LootDisplay>().gold();
    tap(kOptions);
    tap(kLeave);
    tap(kTickBox);
    EXPECT_TRUE(sees(kTick));
    screenshot("battle_quit");
    tap(kConfirm);
    EXPECT_TRUE(sees(textKey("cancel_game_no_money")));

    editAccount([](server::Account& account) { account.crystals = 10; });
    tap(kConfirm);
    waitForState(StateId::Main);
    EXPECT_EQ(account().crystals, 0u);
    EXPECT_EQ(account().gold, goldBefore + collected);
}

TEST_F(LeavingTest, APartyWithoutLifeIsOfferedWaysToGrow) {
    enterBattle(1005, [] {
        dealOnly(kMoveThreeForward, kCardSword);
        // The server's usual rate is 1; this one makes the enemies strong enough to kill the
        // party.
        g_fEnemyEnhanceRate = 2000;
    });
    const Node& banners = battle().layer(BattleLayer::Banners);
    const std::size_t made = banners.getChildren().size();
    playUntilDead();
    stepSeconds(1.5f);
    screenshot("battle_death_banner");
    // The banner was made with the screen, and shows only the picture of this death.
    EXPECT_EQ(banners.getChildren().size(), made);
    EXPECT_FALSE(sees(picture("combat/battle_apdeplete.png")));
    EXPECT_EQ(audio::currentMusic(), "music/gameover.mp3");
    giveUp("combat/battle_hpdeplete.png");
    stepSeconds(1);
    screenshot("battle_failure");
    expectToLeaveFor("combat/statistics_get_fightingfail_bg4.png", 2);
}

TEST_F(LeavingTest, AutoBattleLetsGoWhenTheActionPointsRunOut) {
    // Set before the battle starts, so that it plays itself from the beginning; the test taps no
    // card.
    g_AutoBattle = true;
    enterBattle(1003, [] {
        dealOnly(0, kCardSword);
        // Cancels the stage's points but for one: a stage of 40 would get -39.
        g_nCombatAPAdd = 1 - static_cast<int>(g_tables.stage(1003)->actionPoints);
    });
    giveUp("combat/battle_apdeplete.png");
    expectToLeaveFor("combat/statistics_get_fightingfail_bg6.png", 7);
}

TEST_F(LeavingTest, TheClockTurnsToItsWarningAtThirtySeconds) {
    const auto digit = [](const std::string& name) { return picture("combat/timelimit/renwushixian" + name + ".png"); };
    enterBattle(1003, [] { g_nCombatTimeLimit = 36; });
    // From 36 seconds down, the first 1 appears at 00:31, the last second in plain digits.
    waitFor(digit("_1"));
    EXPECT_TRUE(sees(digit("_3")));
    EXPECT_FALSE(sees(digit("2_0")));

    // At 00:30 all four digits change to the warning set together, which gives one 3 and three
    // zeros there and leaves no plain zero.
    waitUntilGone(digit("_1"));
    EXPECT_FALSE(sees(digit("_0")));
    EXPECT_TRUE(sees(digit("2_3")));
    EXPECT_EQ(count(digit("2_0")), 3u);
}

// The clock stands where the dialogs have their price and buttons, so each dialog must be drawn over all of it.
TEST_F(LeavingTest, TheDialogsOfATimedBattleAreDrawnOverItsClock) {
    const auto drawnOverTheClock = [](const Query& dialog) {
        // The nodes are listed in drawing order, so a later position lies on top. Both searches
        // use this one list, since positions from two lists could not be compared.
        const std::vector<desktop::VisibleNode> nodes = desktop::visibleNodes();
        const auto at = [&nodes](const Query& query) {
            return std::ranges::find(nodes, query.matches().at(0).node, &desktop::VisibleNode::node);
        };
        return at(dialog) > at(picture("combat/timelimit/renwushixian_tanhao.png"));
    };
    enterBattle(1003, [] { g_nCombatTimeLimit = 300; });
    waitForMove();
    stepSeconds(3);
    tap(kOptions);
    EXPECT_TRUE(drawnOverTheClock(picture("combat/battle_learn_tips_bg_1.png")));
    tap(picture("combat/battle_get_viewitem.png"));
    EXPECT_TRUE(drawnOverTheClock(picture("combat/battle_get_bg_3.png")));
    screenshot("battle_view_loot_timed");
    tap(kConfirm);
    tap(kLeave);
    EXPECT_TRUE(drawnOverTheClock(picture("combat/battle_leave_tips_bg.png")));
    screenshot("battle_quit_timed");
}

// The options hold the moves but not the clock. When it reaches zero the death panel takes their
// place, and the tick there sends the paying kind of leave.
TEST_F(LeavingTest, TimeRunsOutEvenBehindTheOptions) {
    enterBattle(1003, [] { g_nCombatTimeLimit = 8; });
    waitForMove();
    tap(kOptions);
    waitFor(kDeathPanel);
    screenshot("battle_death");
    EXPECT_FALSE(sees(kLeave));
    tap(kTickBox);
    tap(kConfirm);
    EXPECT_EQ(sent(msg::QuitBattlePaying).size(), 1u);
    expectToLeaveFor("combat/statistics_get_close.png", kNoScreenAfterFailure);
}

}  // namespace
}  // namespace kavo::test
