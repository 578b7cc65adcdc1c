// Replays one whole auto battle, always the same, and holds the 99th percentile of its frames against their budgets.

#include "battle/BattleFixture.h"
#include "battle/board/AutoBattle.h"
#include "bench/FrameTimes.h"
#include "bench/WholeFrames.h"

namespace kavo::test {
namespace {

// A chapter's last stage: weather, a boss talk, a shield and enemies that last long enough for skills to fire.
constexpr std::uint32_t kMap = 10035;

class AutoBattleBench : public BattleFixture {
protected:
    // What each frame of the battle took on that clock. The server's share is waited for off the clock, and so is
    // `afterFrame`.
    std::vector<double> replay(
        clockid_t clock, const std::function<void()>& afterLogic = [] {},
        const std::function<void()>& afterFrame = [] {}) {
        g_AutoBattle = true;
        enterBattle(kMap);
        std::vector<double> frames;
        while (!isOver() && frames.size() < kBattleFrames) {
            playTimedFrame(*this, clock, frames, afterLogic, afterFrame);
        }
        EXPECT_TRUE(state().m_bResultSent) << "The battle was not won, so it is not the usual scene.";
        return frames;
    }
};

// On the thread's own clock, which other work on the machine does not move.
TEST_F(AutoBattleBench, GameLogic) {
    EXPECT_LE(report("game logic, ms", replay(CLOCK_THREAD_CPUTIME_ID)), kLogicBudgetMs);
}

// On the wall clock, because the software driver draws on threads of its own. Each frame is drawn again with bare GL
// calls off the clock.
TEST_F(AutoBattleBench, WholeFrame) {
    holdWholeFrames(device(), [this](clockid_t clock, const auto& afterLogic, const auto& afterFrame) {
        return replay(clock, afterLogic, afterFrame);
    });
}

}  // namespace
}  // namespace kavo::test
