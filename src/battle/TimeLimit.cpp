/*
 * Works out the time left from the wall clock in each frame, not by adding up frame times, so slow
 * frames do not stretch the limit. Two faces lie on the same spot, normal and warning, and just
 * one of them is visible. The digits are redrawn only when the shown second changes.
 */
#include "battle/TimeLimit.h"

#include <utility>

#include "base/Clock.h"
#include "battle/outcome/OptionsPanel.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

constexpr int kWarningSeconds = 30;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

}  // namespace

void TimeLimit::Face::build(Node& parent, std::string pictureBase) {
    constexpr std::array kDigitX{192.0f, 211.0f, 249.0f, 268.0f};
    pictures = std::move(pictureBase);
    node = parent.addChild(Node::create());
    addSprite(node, pictures + ".png", {.at = GetScreenPos(203, 354, 77, 24)});
    addSprite(node, pictures + "_tanhao.png", {.at = GetScreenPos(230, 384, 21, 27)});
    // The digits leave a gap between 211 and 249 for the picture at 230, which parts minutes from
    // seconds.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i] = addSprite(node, pictures + "_0.png", {.at = GetScreenPos(kDigitX[i], 384, 21, 27)});
    }
}

void TimeLimit::Face::show(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    // 754 seconds are 12 minutes and 34 seconds, so the digits are 1, 2, 3 and 4.
    const std::array values{minutes / 10 % 10, minutes % 10, seconds % 60 / 10, seconds % 10};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        setSpriteTexture(digits[i], pictures + "_" + std::to_string(values[i]) + ".png");
    }
}

void TimeLimit::build() {
    // A limit of 0 means an untimed battle, for which no faces exist.
    m_bTimeLimit = g_nCombatTimeLimit != 0;
    if (!m_bTimeLimit) return;
    m_nTimeLeft = g_nCombatTimeLimit;
    m_tTimeLimitStart = wallclock::microseconds();
    m_normal.build(layer(BattleLayer::Clock), "combat/timelimit/renwushixian");
    m_warning.build(layer(BattleLayer::Clock), "combat/timelimit/renwushixian2");
    show(m_nTimeLeft);
}

void TimeLimit::update() {
    if (!m_bTimeLimit) return;
    // Once the win is reported the clock stops where it stands.
    if (state().m_bPartyDead) {
        layer(BattleLayer::Clock).setVisible(false);
    } else if (!state().m_bResultSent) {
        const std::int64_t left =
            m_nTimeLeft - (wallclock::microseconds() - m_tTimeLimitStart) / kMicrosecondsPerSecond;
        if (left <= 0) part<OptionsPanel>().trigger_deadUIShow(DeathReason::Time);
        // A negative rest would give negative digits and picture names to match, so it is held at
        // 0.
        show(std::max<std::int64_t>(left, 0));
    }
}

void TimeLimit::show(std::int64_t seconds) {
    // The initial -1 makes the first call draw. The warning face takes over at exactly 30 seconds.
    if (std::exchange(m_shownSeconds, seconds) == seconds) return;
    const bool warn = seconds <= kWarningSeconds;
    m_normal.node->setVisible(!warn);
    m_warning.node->setVisible(warn);
    (warn ? m_warning : m_normal).show(seconds);
}

}  // namespace kavo
