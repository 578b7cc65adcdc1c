/*
 * Turns the line held by CardLines into two numbers, the hits and the longest run of one job, and
 * shows them as counters on one sliding panel. Each refresh also stores every hero's own run in
 * its figure as skillLevel, so the display and the heroes agree. With no hits, the refresh hides
 * the panel instead.
 */
#include "battle/board/ComboDisplay.h"

#include "actions/Actions.h"
#include "battle/board/CardLines.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtPlayer.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr int kShortestCombo = 2;

}  // namespace

void ComboDisplay::build() {
    Node& panel = *(m_pAttackCountPanel = layer(BattleLayer::Overlay).addChild(Node::create()));
    constexpr Point kCentre = GetScreenPos(0, 335, 181, 81);
    addSprite(panel, "combat/battle_batter.png", {.at = kCentre});
    m_attackCount.build(panel, "combat/battle_batter_gongji_", GetScreenPos(87, 335, 54, 33));
    m_pComboLabel = addSprite(panel, "combat/battle_batter_lianji.png", {.at = kCentre});
    m_combo.build(panel, "combat/battle_batter_", GetScreenPos(47, 372, 37, 40));
    // This has to come last, since it reaches into both counters and the label.
    hide();
}

void ComboDisplay::refresh_playerSkillLevel() {
    const CardLine& line = part<CardLines>().line();
    int attacks = 0;
    int combo = 0;
    for (const Hero& hero : part<Heroes>().all()) {
        const int job = static_cast<int>(hero.figure->job);
        // For jobs 1, 1, 2, 1 in drawing order, job 1 has a run of 2 but a count of 3.
        const int run = line.longestRun(job);
        hero.figure->skillLevel = static_cast<std::uint32_t>(run);
        attacks += line.count(job);
        combo = std::max(combo, run);
    }
    // The levels are already written here, so an empty line still resets them to 0.
    if (attacks == 0) return hide();
    showAttackCount(attacks);
    showCombo(combo);
}

void ComboDisplay::showAttackCount(int attacks) {
    m_attackCount.show(attacks);
    // Only a hidden panel slides in; a visible one just pops the new number.
    if (m_pAttackCountPanel->isVisible()) return m_attackCount.popIn();

    m_pAttackCountPanel->setVisible(true);
    m_pAttackCountPanel->setPosition({-185, 0});
    m_pAttackCountPanel->runAction(
        act::sequence({act::moveTo(0.1f, {}), act::call([this] { m_attackCount.popIn(); })}));
}

void ComboDisplay::showCombo(int combo) {
    m_pComboLabel->setVisible(combo >= kShortestCombo);
    if (combo < kShortestCombo) return m_combo.hide();
    m_combo.show(combo);
    m_combo.popIn();
}

void ComboDisplay::hide() {
    // A slide still under way would otherwise end by popping the number.
    m_pAttackCountPanel->stopAllActions();
    m_pAttackCountPanel->setVisible(false);
    m_attackCount.hide();
    showCombo(0);
}

}  // namespace kavo
