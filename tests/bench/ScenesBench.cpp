// Holds the frames of the lobby, the world map and the dragon city against their budgets, as the veteran sees them
// standing still for a while with all their animations running.

#include "bench/FrameTimes.h"
#include "bench/WholeFrames.h"
#include "support/MainTest.h"

namespace kavo::test {
namespace {

constexpr int kFrames = 20 * GameTest::kFramesPerSecond;

struct SceneCase {
    const char* name;
    LayerTag entry;
};

class ScenesBench : public EnterMainTest, public testing::WithParamInterface<SceneCase> {
protected:
    void SetUp() override {
        EnterMainTest::SetUp();
        enterAsVeteran();
        if (GetParam().entry != LAYER_LOBBY) tapBar(GetParam().entry);
        stepSeconds(3);
        ASSERT_EQ(state().currentTag(), GetParam().entry);
    }

    // Each frame's logic on that clock, and then `afterLogic` on it too; `afterFrame` is off the clock.
    std::vector<double> run(
        clockid_t clock, const std::function<void()>& afterLogic = [] {},
        const std::function<void()>& afterFrame = [] {}) {
        std::vector<double> frames;
        for (int frame = 0; frame < kFrames; ++frame) {
            playTimedFrame(*this, clock, frames, afterLogic, afterFrame);
        }
        return frames;
    }
};

TEST_P(ScenesBench, Frames) {
    std::printf("%s\n", GetParam().name);
    EXPECT_LE(report("game logic, ms", run(CLOCK_THREAD_CPUTIME_ID)), kLogicBudgetMs);

    holdWholeFrames(device(), [this](clockid_t clock, const auto& afterLogic, const auto& afterFrame) {
        return run(clock, afterLogic, afterFrame);
    });
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenesBench,
                         testing::Values(SceneCase{"lobby", LAYER_LOBBY}, SceneCase{"worldMap", LAYER_MAP},
                                         SceneCase{"dragonCity", LAYER_DRAGON}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavo::test
