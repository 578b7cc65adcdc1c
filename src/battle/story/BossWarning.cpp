#include "battle/story/BossWarning.h"

#include "actions/Actions.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr int kStripesPerRow = 5;
constexpr float kLapSeconds = 2;

// A row of evenly spaced stripes that cross the screen and start over.
struct Lane {
    Point from;
    Point to;

    static constexpr float progressOf(int stripe) { return static_cast<float>(stripe) / kStripesPerRow; }
    Point startOf(int stripe) const { return from + (to - from) * progressOf(stripe); }
};

constexpr Lane kLanes[]{
    {GetScreenPos(-140, 136, 93, 10), GetScreenPos(625, 136, 93, 10)},
    {GetScreenPos(522, 220, 93, 10), GetScreenPos(-243, 220, 93, 10)},
};

void runLaps(Node& stripe, const Lane& lane, int index) {
    const auto callback_bossTipsCaution = [&stripe, &lane] {
        stripe.runAction(
            act::repeatForever(act::sequence({act::moveTo(0, lane.from), act::moveTo(kLapSeconds, lane.to)})));
    };
    stripe.setPosition(lane.startOf(index));
    stripe.runAction(act::sequence(
        {act::moveTo(kLapSeconds * (1 - Lane::progressOf(index)), lane.to), act::call(callback_bossTipsCaution)}));
}

}  // namespace

void BossWarning::build() {
    m_pBossWarn = layer(BattleLayer::Hud).addChild(Node::create());
    m_pBossWarn->setVisible(false);
    addSprite(m_pBossWarn, "combat/battle_bosscoming_bg.png", {.at = GetScreenPos(0, 133, 480, 100)});
    constexpr Point kCaption = GetScreenPos(79, 152, 293, 59);
    m_pBossWarnA = addSprite(m_pBossWarn, "combat/battle_bosscoming.png", {.at = kCaption});
    m_pBossWarnB = addSprite(m_pBossWarn, "combat/battle_bosscoming2.png", {.at = kCaption});
    m_pBossWarnB->setVisible(false);
    for (auto& row : m_pBossWarnStripe) {
        for (Node*& stripe : row) stripe = addSprite(m_pBossWarn, "combat/battle_bosscoming_caution.png");
    }
}

void BossWarning::trigger_bossTips(bool on) {
    m_pBossWarn->cleanup();
    m_pBossWarn->setVisible(on);
    if (!on) return;

    m_pBossWarn->runAction(act::repeatForever(act::after(0.1f, [this] { callback_bossTipsBlink(); })));
    for (std::size_t row = 0; row < std::size(kLanes); ++row) {
        for (int i = 0; i < kStripesPerRow; ++i) runLaps(*m_pBossWarnStripe[row][i], kLanes[row], i);
    }
}

void BossWarning::callback_bossTipsBlink() {
    m_pBossWarnB->setVisible(m_pBossWarnA->isVisible());
    m_pBossWarnA->setVisible(!m_pBossWarnA->isVisible());
}

}  // namespace kavo
