// From the launch of the game, its practice server included, to its first frame on the screen.
#include <GLES2/gl2.h>

#include "bench/FrameTimes.h"
#include "support/GameTest.h"

namespace kavo::test {
namespace {

constexpr double kLaunchBudgetMs = 500;

class LaunchBench : public GameTest {
protected:
    void SetUp() override {
        m_start = milliseconds(CLOCK_MONOTONIC);
        GameTest::SetUp();
    }

    double m_start = 0;
};

TEST_F(LaunchBench, ToTheFirstFrame) {
    device().surface();
    step();
    device().draw();
    glFinish();
    const double taken = milliseconds(CLOCK_MONOTONIC) - m_start;
    std::printf("%-18s %.1f ms\n", "launch", taken);
    EXPECT_LE(taken, kLaunchBudgetMs);
}

}  // namespace
}  // namespace kavo::test
