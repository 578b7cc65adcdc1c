/*
 * Drives the state manager frame by frame with states that merely record their calls, so the order
 * of phases, the loading screen and the countdowns can be checked without the real screens. The
 * fixture replaces the global manager with one whose factory builds these states; the loading
 * state alone is the real one. A request takes effect when a frame runs, so a test has to step
 * before it looks at the outcome.
 */
#include "core/state/CStateMgr.h"

#include <gmock/gmock.h>

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/platform/ShellValues.h"
#include "core/state/CStateLoading.h"
#include "core/state/LoadingPictures.h"
#include "render/Label.h"
#include "support/SceneTest.h"
#include "widgets/Menu.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because the manager creates and drops the states itself, and the entries of an ended
// state must outlive it.
std::vector<std::string> g_calls;

class RecordingState : public IState {
    void PreLoad() override { g_calls.push_back("PreLoad"); }
    void Load() override {
        createScene();
        g_calls.push_back("Load");
    }
    void Init() override {
        IState::Init();
        g_calls.push_back("Init");
    }
    void PostLoad() override { g_calls.push_back("PostLoad"); }
    void MainStep(bool, float) override { g_calls.push_back("MainStep"); }
    void UnInit() override { g_calls.push_back("UnInit"); }
    void ShowBoard(const std::vector<structBoard>& lines) override { m_board = lines.at(0).text; }

public:
    std::string m_board;
};

class StateMachineTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Null for ids beyond OpeningMovie lets a test ask for a state that does not exist.
        g_pStateMgr = std::make_unique<CStateMgr>([](StateId id, StateId target) -> Ref<IState> {
            if (id == StateId::Loading) return makeRef<CStateLoading>(target);
            if (id > StateId::OpeningMovie) return nullptr;
            return makeRef<RecordingState>();
        });
    }

    void enter(StateId id) {
        g_pStateMgr->request(id);
        step();
        waitForState(id);
    }

    std::vector<std::string> callsOfNextFrame() {
        g_calls.clear();
        step();
        return g_calls;
    }
};

TEST_F(StateMachineTest, AStateTakesOnePhaseAFrameAndEndsInItsSuccessorsFirst) {
    g_pStateMgr->request(StateId::Login);
    EXPECT_THAT(callsOfNextFrame(), ElementsAre("PreLoad"));
    EXPECT_THAT(callsOfNextFrame(), ElementsAre("Load", "Init"));
    EXPECT_THAT(callsOfNextFrame(), ElementsAre("PostLoad"));
    // Asking for the state that is already running changes nothing: it goes on with MainStep.
    g_pStateMgr->request(StateId::Login);
    EXPECT_THAT(callsOfNextFrame(), ElementsAre("MainStep"));

    g_pStateMgr->request(StateId::Main);
    EXPECT_THAT(callsOfNextFrame(), ElementsAre("UnInit", "PreLoad"));
    EXPECT_EQ(g_pStateMgr->previousId(), StateId::Login);

    // The factory has nothing for 99. The old state ends all the same, and the manager then has to
    // get through a message and a frame without a current state.
    g_pStateMgr->request(static_cast<StateId>(99));
    EXPECT_THAT(callsOfNextFrame(), ElementsAre("UnInit"));
    deliver(Packet(msg::Stamina));
    EXPECT_THAT(callsOfNextFrame(), IsEmpty());
}

TEST_F(StateMachineTest, TheLoadingScreenStandsForTwoSecondsAroundBattles) {
    const struct {
        StateId from, to;
        int level;
        const char* picture;
    } cases[] = {
        {StateId::Login, StateId::Combat, 20, "loading/main_loading.png"},
        {StateId::Combat, StateId::Combat, 14, "loading/6.png"},
        {StateId::Combat, StateId::Main, 20, "loading/main_loading.png"},
        {StateId::Main, StateId::Combat, 15, "loading/3.png"},
    };
    g_combatLoadingIndex = 2;
    // Each case starts where the one before it ended, so enter is needed for the first at most.
    // Unlike Login above, Combat asked for from Combat does pass through the loading screen. With
    // index 2, level 14 shows 6.png and level 15 shows 3.png.
    for (const auto& [from, to, level, pictureName] : cases) {
        if (g_pStateMgr->currentId() != from) enter(from);
        g_pMyInfo->level = level;
        g_pStateMgr->request(to);
        stepSeconds(2);
        EXPECT_EQ(g_pStateMgr->currentId(), StateId::Loading);
        EXPECT_TRUE(sees(picture(pictureName)));
        if (to == StateId::Main || level == 15) screenshot(to == StateId::Main ? "loading-main" : "loading-battle");
        waitForState(to, 8);
    }
}

TEST_F(StateMachineTest, TheScreensOfAnEndedStateTakeNoTouchesAndRunNoTimers) {
    enter(StateId::Login);
    const WeakRef<IState> state = g_pStateMgr->current();
    int taps = 0;
    int ticks = 0;
    MenuItem* item = show(Menu::create())->addChild(MenuItem::createWithImages(Layer::create()));
    item->setPosition(kDesignSize.center());
    item->setCallback([&](MenuItem&) { ++taps; });
    item->schedule("tick", 0, [&](float) { ++ticks; });
    tap({240, 400});
    // Proves that the item can be hit at this spot; otherwise the unchanged count below would mean
    // nothing.
    ASSERT_EQ(taps, 1);

    ticks = 0;
    g_pStateMgr->request(StateId::Main);
    step();
    // The state is gone but its item is still on display, and this is the moment when a touch
    // could reach it.
    EXPECT_TRUE(sees<MenuItem>());
    EXPECT_FALSE(state);
    device().touchDown({240, 400});
    device().touchUp({240, 400});
    step(2);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(sees<MenuItem>());
}

TEST_F(StateMachineTest, SwitchingTheAccountLeadsToTheLogin) {
    enter(StateId::Main);
    g_bSwitchAccount = true;
    step();
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Login);
    EXPECT_FALSE(g_bSwitchAccount);
}

TEST_F(StateMachineTest, ANoticeHoldsTheBoardUntilItHasScrolledBy) {
    enter(StateId::Main);
    const std::string& board = g_pStateMgr->currentAs<RecordingState>()->m_board;
    const std::string first = "The arena opens at noon";
    g_pGameInfo->boardQueue = {{{0, first}, {0, first}}, {{0, "second"}}};
    // The batch holds the same text twice, hence twice the width. Were it 400, the formula below
    // would give (400 + 240) x 2 / 100 = 12 in whole numbers, and 13 seconds with the one added.
    const int width = 2 * static_cast<int>(Label::measure(first, "Arial", 18).width);

    // The board holds a batch for a whole number of seconds, one past the time that it takes to scroll by.
    const int heldSeconds = (width + 240) * 2 / 100 + 1;
    stepSeconds(static_cast<float>(heldSeconds));
    EXPECT_EQ(board, first);
    step(3);
    EXPECT_EQ(board, "second");
}

TEST_F(StateMachineTest, TheCountdownsStopAtTheirEnds) {
    g_pGameInfo->gifts.onlineGiftSeconds = 3;
    g_pGameInfo->spending.secondsLeft = 4;
    g_pGameInfo->soulRewards = {{.secondsLeft = -172'797}};
    const auto remaining = [] {
        return std::vector<std::int64_t>{g_pGameInfo->gifts.onlineGiftSeconds, g_pGameInfo->spending.secondsLeft,
                                         g_pGameInfo->soulRewards[0].secondsLeft};
    };
    // After 2.5 seconds two whole ones have counted: 3 becomes 1, 4 becomes 2 and -172,797 becomes
    // -172,799. Five seconds later each value rests at its end, 0 or -172,800.
    stepSeconds(2.5f);
    EXPECT_THAT(remaining(), ElementsAre(1, 2, -172'799));
    stepSeconds(5);
    EXPECT_THAT(remaining(), ElementsAre(0, 0, -172'800));

    // Only 0 stops the two gift countdowns.
    g_pGameInfo->gifts.onlineGiftSeconds = -1;
    // Read back as a positive number, so this is a very long countdown and not -1.
    g_pGameInfo->spending.secondsLeft = 0xFFFF'FFFF;
    stepSeconds(2.5f);
    EXPECT_THAT(remaining(), ElementsAre(-3, 0xFFFF'FFFD, -172'800));
}

}  // namespace
}  // namespace kavo::test
