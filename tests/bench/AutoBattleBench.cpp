// Replays one whole auto battle, always the same, and holds the 99th percentile of its frames against their budgets.
#include <GLES2/gl2.h>
#include <sys/resource.h>

#include "battle/BattleFixture.h"
#include "battle/board/AutoBattle.h"
#include "bench/FrameTimes.h"
#include "render/Renderer.h"

namespace kavo::test {
namespace {

constexpr double kLogicBudgetMs = 1;
constexpr double kFrameBudgetMs = 16;
// A chapter's last stage: weather, a boss talk, a shield and enemies that last long enough for skills to fire.
constexpr std::uint32_t kMap = 10035;

class AutoBattleBench : public BattleFixture {
protected:
    // What each frame of the battle took on that clock. The server's share is waited for off the clock.
    std::vector<double> replay(
        clockid_t clock, const std::function<void()>& afterLogic = [] {}) {
        g_AutoBattle = true;
        enterBattle(kMap);
        std::vector<double> frames;
        while (!isOver() && frames.size() < kBattleFrames) {
            server().settle(*g_pNetMsgHandler);
            const double start = milliseconds(clock);
            device().advance(1.0f / kFramesPerSecond);
            afterLogic();
            frames.push_back(milliseconds(clock) - start);
        }
        EXPECT_TRUE(state().m_bResultSent) << "The battle was not won, so it is not the usual scene.";
        return frames;
    }
};

// On the thread's own clock, which other work on the machine does not move.
TEST_F(AutoBattleBench, GameLogic) {
    EXPECT_LE(report("game logic, ms", replay(CLOCK_THREAD_CPUTIME_ID)), kLogicBudgetMs);
}

// On the wall clock, because the software driver draws on threads of its own.
TEST_F(AutoBattleBench, WholeFrame) {
    device().surface();
    std::vector<double> drawCalls;
    const std::vector<double> frames = replay(CLOCK_MONOTONIC, [&] {
        device().draw();
        glFinish();
        drawCalls.push_back(Renderer::instance().drawCalls());
    });
    EXPECT_LE(report("whole frame, ms", frames), kFrameBudgetMs);
    report("draw calls", drawCalls);

    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%-18s %ld MiB, with the driver and the practice server\n", "peak memory", usage.ru_maxrss / 1024);
}

}  // namespace
}  // namespace kavo::test
