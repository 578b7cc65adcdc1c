// Opens the war-soul list of a player with 500 heroes several times, closing it by its back button in between, and
// then scrolls it. The first opening decodes the list's pictures; the later ones find them in the texture cache.
#include <GLES2/gl2.h>

#include "bench/FrameTimes.h"
#include "roster/SoulListFixture.h"
#include "widgets/TableView.h"

namespace kavo::test {
namespace {

// A long list may take two frames of the display to scroll by.
constexpr double kScrollBudgetMs = 33;
constexpr std::uint32_t kHeroes = 500;
constexpr float kPointsPerFrame = 60;

class SoulListBench : public SoulListFixture {
protected:
    void prepare(server::Account& account) override {
        for (std::uint32_t i = 0; account.units.size() < kHeroes; ++i) {
            server::grantUnit(account, g_tables, g_tables.units[i % g_tables.units.size()].base.unitId, 1 + i % 40);
        }
    }

    double timeFrame(const std::function<void()>& change) {
        const double start = milliseconds(CLOCK_MONOTONIC);
        change();
        device().advance(1.0f / kFramesPerSecond);
        device().draw();
        glFinish();
        return milliseconds(CLOCK_MONOTONIC) - start;
    }
};

TEST_F(SoulListBench, OpensAndScrolls) {
    device().surface();
    timeFrame([] {});
    std::vector<double> openings;
    for (int run = 0; run < kRuns; ++run) {
        if (run > 0) {
            tap(button(kBack).in<CLayerSoulList>());
            waitUntilGone<CLayerSoulList>();
            stepSeconds(1);
        }
        openings.push_back(timeFrame([] { state().OpenZhanhun(); }));
        step();
    }
    std::printf("%-18s %7.3f ms\n", "first opening", openings.front());
    EXPECT_LE(reportRuns("opening, ms", openings), kOpeningBudgetMs);

    TableView& list = waitFor<TableView>();
    std::vector<double> frames;
    while (list.getContentOffset().y < -kPointsPerFrame) {
        frames.push_back(
            timeFrame([&] { list.setContentOffset(list.getContentOffset() + Point(0, kPointsPerFrame)); }));
    }
    EXPECT_LE(report("scrolling, ms", frames), kScrollBudgetMs);
}

}  // namespace
}  // namespace kavo::test
