// From the launch of the game, its practice server included, to its first frame on the screen. Each launch runs in a
// process of its own, as on the phone, so that none finds what an earlier one loaded.
#include <GLES2/gl2.h>

#include <cstdlib>
#include <fstream>

#include "bench/FrameTimes.h"
#include "support/GameTest.h"
#include "support/OwnProcess.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

constexpr double kLaunchBudgetMs = 500;
// Where a launch writes what it took; without it a launch writes nothing.
constexpr const char* kReportVariable = "KAVO_LAUNCH_REPORT";

class OneLaunch : public GameTest {
protected:
    void SetUp() override {
        m_start = milliseconds(CLOCK_MONOTONIC);
        GameTest::SetUp();
    }

    double m_start = 0;
};

// The body of one launch: disabled, so that only the test below runs it, in a new process each time.
TEST_F(OneLaunch, DISABLED_ToTheFirstFrame) {
    device().surface();
    step();
    device().draw();
    glFinish();
    const double taken = milliseconds(CLOCK_MONOTONIC) - m_start;
    if (const char* report = std::getenv(kReportVariable)) std::ofstream(report) << taken;
}

// The time of one launch in a new process; none when it failed.
std::optional<double> launchOnce(const std::string& report) {
    ::setenv(kReportVariable, report.c_str(), 1);
    const bool ran = passesInOwnProcess("OneLaunch.DISABLED_ToTheFirstFrame");
    ::unsetenv(kReportVariable);
    double taken = 0;
    if (!ran || !(std::ifstream(report) >> taken)) return std::nullopt;
    return taken;
}

TEST(LaunchBench, ToTheFirstFrame) {
    const TempFolder folder;
    std::vector<double> launches;
    for (int run = 0; run < kRuns; ++run) {
        const std::optional<double> taken = launchOnce(folder / ("launch" + std::to_string(run)));
        ASSERT_TRUE(taken) << "launch " << run << " failed";
        launches.push_back(*taken);
    }
    EXPECT_LE(reportRuns("launch, ms", launches), kLaunchBudgetMs);
}

}  // namespace
}  // namespace kavo::test
