// Replays one whole auto battle, always the same, and holds the 99th percentile of its frames against their budgets.
#include <GLES2/gl2.h>

#include "battle/BattleFixture.h"
#include "battle/board/AutoBattle.h"
#include "bench/BareGl.h"
#include "bench/FrameTimes.h"
#include "render/Renderer.h"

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
            server().settle(*g_pNetMsgHandler);
            const double start = milliseconds(clock);
            device().advance(1.0f / kFramesPerSecond);
            afterLogic();
            frames.push_back(milliseconds(clock) - start);
            afterFrame();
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
    device().surface();
    BareGl bareGl;
    std::vector<double> drawCalls;
    std::vector<double> bare;
    const std::vector<double> frames = replay(
        CLOCK_MONOTONIC,
        [&] {
            device().draw();
            glFinish();
            drawCalls.push_back(Renderer::instance().drawCalls());
        },
        [&] { bare.push_back(bareGl.redraw()); });
    EXPECT_LE(report("whole frame, ms", frames), kFrameBudgetMs);
    EXPECT_LE(reportAgainstBareGl(frames, bare), kBareGlBudgetTimes);
    report("draw calls", drawCalls);
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

}  // namespace
}  // namespace kavo::test
