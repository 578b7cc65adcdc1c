/*
 * Shows an ExpMeter as a level number, a bar and a pair of figures, and keeps them in step as
 * gain() is fed. The numbers are renewed at each gain, while the bar is handled apart when a level
 * is reached.
 */
#include "battle/outcome/ExpGauge.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "ui/auto_play_audio.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {

ExpGauge::ExpGauge(Node& parent, const Layout& layout, ExpMeter meter, std::vector<CEffect*> levelUpEffects)
    : m_meter(std::move(meter)), m_levelUpEffects(std::move(levelUpEffects)) {
    const Point middle = GetScreenPos(layout.bar);
    const Point toEnd(layout.bar.width / 2, 0);
    m_level = addAt(parent, CNumber::create(CNumber::Style::SmallYellow), {.at = layout.level});
    // Anchored at its left edge, so that scaling makes the bar grow to the right only.
    m_bar = addSprite(parent, "combat/statistics_get_bg_5.png", {.at = middle - toEnd, .anchor = Point(0, 0.5f)});
    // The scale that fills the box: a picture 50 wide in a box of 200 gets 4, and half the
    // progress then shows at 2. The lower limit of 1 avoids dividing by zero for a picture without
    // width.
    m_fullScale = layout.bar.width / std::max(m_bar->getContentSize().width, 1.0f);
    m_figures = addAt(parent, CNumber::create(CNumber::Style::LargeWhitePair),
                      {.at = middle + toEnd, .scale = layout.figureScale});
    refreshFigures();
    showProgress();
}

bool ExpGauge::gain(int amount) {
    if (amount <= 0) return false;
    const bool rose = m_meter.gain(amount);
    refreshFigures();
    if (!rose) {
        // A level without a need leaves the bar as it was.
        if (m_meter.need() >= 1) showProgress();
        return false;
    }
    // A new level starts from an empty bar; the highest one shows it full.
    if (m_meter.isAtTop()) {
        showProgress();
    } else {
        // Experience carried into the new level shows in the figures at once, but in the bar only
        // from the next gain.
        m_bar->setScaleX(0);
    }
    for (CEffect* effect : m_levelUpEffects) effect->showOnce();
    playSound("music/run_rid.mp3");
    return true;
}

void ExpGauge::refreshFigures() {
    m_level->setNumber(m_meter.level());
    m_figures->setNumber(m_meter.exp(), m_meter.need());
}

void ExpGauge::showProgress() {
    m_bar->setScaleX(m_fullScale * m_meter.fraction());
}

}  // namespace kavo
