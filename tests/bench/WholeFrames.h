// Holds whole frames against their budgets: on the wall clock, because the software driver draws on threads of its
// own, with each frame drawn again with bare GL calls off the clock.
#pragma once

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <vector>

#include "bench/BareGl.h"
#include "bench/FrameTimes.h"
#include "core/net/CNetMsgHandler.h"
#include "render/Renderer.h"
#include "support/GameTest.h"

namespace kavo::test {

// Plays one frame and adds what its logic and then `afterLogic` took on that clock to `frames`. The practice server's
// share is waited for before, off the clock, and `afterFrame` runs after, off it too.
inline void playTimedFrame(GameTest& game, clockid_t clock, std::vector<double>& frames,
                           const std::function<void()>& afterLogic, const std::function<void()>& afterFrame) {
    game.server().settle(*g_pNetMsgHandler);
    const double start = milliseconds(clock);
    game.device().advance(1.0f / GameTest::kFramesPerSecond);
    afterLogic();
    frames.push_back(milliseconds(clock) - start);
    afterFrame();
}

// `play(clock, afterLogic, afterFrame)` plays the frames and returns what each took on that clock.
using FramePlayer =
    std::function<std::vector<double>(clockid_t, const std::function<void()>&, const std::function<void()>&)>;

template <typename Device>
void holdWholeFrames(Device& device, const FramePlayer& play) {
    device.surface();
    BareGl bareGl;
    std::vector<double> drawCalls;
    std::vector<double> bare;
    const std::vector<double> frames = play(
        CLOCK_MONOTONIC,
        [&] {
            device.draw();
            glFinish();
            drawCalls.push_back(Renderer::instance().drawCalls());
        },
        [&] { bare.push_back(bareGl.redraw()); });
    EXPECT_LE(report("whole frame, ms", frames), kFrameBudgetMs);
    EXPECT_LE(reportAgainstBareGl(frames, bare), kBareGlBudgetTimes);
    report("draw calls", drawCalls);
    EXPECT_LE(peakMemoryMiB(), kMemoryBudgetMiB);
}

}  // namespace kavo::test
