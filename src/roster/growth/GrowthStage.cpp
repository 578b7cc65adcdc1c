/*
 * Draws what growth screens share: the target's figure, the material slots, the bars and the value
 * labels. The widgets belong to the screen and are found by tag, with the first tags of the slots
 * given in the setup. The screen's owner calls the `show...` methods again after each change; they
 * replace what was there before.
 */
#include "roster/growth/GrowthStage.h"

#include "armature/BatchNodeManager.h"
#include "battle/figures/CAvatar.h"
#include "core/data/tables/Levels.h"
#include "roster/growth/GrowthRules.h"
#include "roster/list/HeroCard.h"
#include "roster/list/SoulOrder.h"
#include "roster/list/SoulPicks.h"
#include "ui/ILayer.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo {
namespace {

constexpr int kStageZ = 1;
constexpr float kFigureScale = 1.5f;
constexpr Color kGainGreen{0, 255, 0};

// Two columns, filled row by row: slot 3 is in row 1 on the right, at {410, 415}.
Point slotCenter(int slot) {
    const int row = slot / 2;
    return {slot % 2 == 0 ? 300.0f : 410.0f, 520 - 105 * static_cast<float>(row)};
}

}  // namespace

// The icons get a parent node of their own, so that `showSlots()` can clear them without touching
// other children of the screen.
GrowthStage::GrowthStage(ILayer& screen, const Setup& setup)
    : m_screen(screen), m_setup(setup), m_icons(screen.addChild(Node::create(), kStageZ)) {}

void GrowthStage::showFigure(const ObjectUnitInfo* target) {
    const std::uint32_t unitId = target ? target->base.unitId : 0;
    // Redrawing for the same unit id returns here, so the figure is not rebuilt and its running
    // animation goes on.
    if (std::exchange(m_figureUnitId, unitId) == unitId) return;
    m_screen.removeAnim(std::exchange(m_figure, nullptr));
    if (!target) return;

    const BatchLayerScope keepCurrentLayer;
    m_screen.refreshAnimLayer();
    m_figure = m_screen.addAnim(CAvatar::create(unitId, FigureKind::Hero, kFigureScale));
    m_figure->setPosition(m_setup.figureAt);
    m_figure->setZOrder(kStageZ);
    m_figure->setVisible(true);
    m_figure->playIdle();
}

void GrowthStage::playWin() {
    if (m_figure) m_figure->playWin();
}

void GrowthStage::showSlots(Slots state, const std::vector<ObjectUnitInfo>& materials) {
    m_icons->removeAllChildren();
    for (int slot = 0; slot < int{kMaterialSlots}; ++slot) {
        // With two materials in an open stage, slots 0 and 1 get icons and lose ring and
        // placeholder; the remaining slots keep both.
        const bool filled = state == Slots::Open && slot < std::ssize(materials);
        if (filled) addAt(m_icons, CAvtIcon::create(&materials[slot]), {.at = slotCenter(slot)});

        Node* ring = widget(m_screen, m_setup.firstRing + slot);
        Node* placeholder = widget(m_screen, m_setup.firstPlaceholder + slot);
        for (Node* part : {ring, placeholder}) part->setVisible(state != Slots::Hidden && !filled);
        const bool locked = state == Slots::Locked || state == Slots::Hidden;
        setSpriteTexture(placeholder, locked ? "knight/evolve/main_forbid.png" : "icons/main_icon2.png");
        // The ring's action runs while slots can be filled and is stopped in the other states.
        state == Slots::Open ? SetSelectSoulAction(ring) : ring->stopAllActions();
    }
}

Node* GrowthStage::addBar(std::string_view picture, Point leftEnd) {
    // Anchored at the middle of its left edge, so scaling makes the bar grow to the right from
    // `leftEnd`.
    Node* bar = addSprite(m_screen, picture, {.at = leftEnd, .z = kStageZ, .anchor = Point(0, 0.5f)});
    bar->setScaleX(0);
    return bar;
}

void GrowthStage::showValue(int tag, const std::string& text, Color color) {
    auto* label = widget<Label>(m_screen, tag);
    label->setDimensions({100, 20});
    label->setHorizontalAlignment(TextAlignment::Right);
    label->setString(text);
    label->setColor(color);
}

void GrowthStage::showLevelGain(int tag, const ObjectUnitInfo& target, std::uint32_t gain, std::uint8_t quality) {
    // Both levels are derived from experience with the same `quality`, so that they follow one
    // level curve.
    const std::uint32_t oldLevel = UnitTransformExp(target.exp, quality).level;
    const std::uint32_t newLevel = UnitTransformExp(withExpGained(target, gain).exp, quality).level;
    showValue(tag, formatText("%d%s%d", oldLevel, getStringByName("jiantouyou"), newLevel), kGainGreen);
}

void GrowthStage::showQuality(int tag, unsigned quality) {
    // Callers may pass a quality one past the highest; S is then shown again.
    const unsigned shown = std::clamp<unsigned>(quality, kQualityC, kQualityS);
    setPicture(m_screen, tag, formatText("souls/knight_character_quality_%d.png", shown));
    showWidget(m_screen, tag);
}

float levelFill(const ObjectUnitInfo& unit, unsigned fullWidth) {
    // Rounds down to whole units: 33 percent of 202 gives 66.
    const unsigned width = UnitTransformExp(unit.exp, unit.base.quality).percent * fullWidth / 100;
    return static_cast<float>(width);
}

void setBarWidth(Node* bar, float width) {
    // A scaling action still under way would otherwise overwrite the new width.
    bar->stopAllActions();
    bar->setScaleX(width);
}

}  // namespace kavo
