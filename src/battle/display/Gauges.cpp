/*
 * Draws the party's action points and summon-beast points as digit pictures and floats up the
 * costs. A change goes into the battle state first and is then drawn from there, while a preview
 * may be drawn without touching the state. The digits must exist before the first values are set,
 * so building creates them first.
 */
#include "battle/display/Gauges.h"

#include <algorithm>
#include <utility>

#include "actions/Actions.h"
#include "battle/display/Motions.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/Format.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

constexpr std::string_view g_APNumberFileName = "combat/c_%d.png";
constexpr std::string_view g_RedAPNumberFileName = "combat/i_%d.png";
constexpr std::string_view g_SmallGFPNumberFileName = "combat/l_%d_%d.png";

// Up to 9 points are red when the battle opens, but later only up to 5. With 7 points the digits
// start red and a refresh draws them plain.
constexpr int kFewPointsAtStart = 9;
constexpr int kFewPoints = 5;

std::array<int, 2> digitsOf(int value) {
    // Two digits are all there is room for: 7 gives 0 and 7, 137 gives 9 and 9, and a negative
    // value gives 0 and 0.
    const int shown = std::clamp(value, 0, 99);
    return {shown / 10, shown % 10};
}

}  // namespace

void Gauges::build() {
    Node& hud = layer(BattleLayer::Hud);
    const auto addDigit = [&](const Rect& box) { return addAt(&hud, Sprite::create(), {.at = GetScreenPos(box)}); };
    m_pPanel = addSprite(&hud, "combat/battle_ap.png", {.at = GetScreenPos(-33, 369, 247, 189)});
    m_pAPDigit = {addDigit({2, 456, 43, 57}), addDigit(kActionPointBox)};
    m_pGFSmallDigit = {addDigit({8, 385, 24, 29}), addDigit({20, 385, 24, 29})};
    // The opening values are set without a sound, unlike in `refresh_playerAP`.
    init_playerAP(state().m_nAP);
    init_playerGFP(state().m_nGFPoint);
    for (CNumber*& number : m_pAPSubNumber) {
        number = addAt(&layer(BattleLayer::Numbers),
                       CNumber::create("combat/buffnum/battle_subtract.png", "combat/buffnum/battle_subtract_%d.png",
                                       TextAlignment::Center),
                       {.at = GetScreenPos(kActionPointBox)});
        number->setVisible(false);
    }
}

void Gauges::init_playerAP(int points) {
    showActionPoints(points, points <= kFewPointsAtStart);
}

void Gauges::init_playerGFP(int points) {
    const auto digits = digitsOf(points);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The digit appears twice in the file name, so 3 gives "combat/l_3_3.png".
        m_pGFSmallDigit[i]->setPicture(formatText(g_SmallGFPNumberFileName, digits[i], digits[i]));
    }
}

void Gauges::refresh_playerAP(int points) {
    if (showActionPoints(points, points <= kFewPoints)) playSound("music/atk_soulchange.mp3");
}

bool Gauges::showActionPoints(int points, bool red) {
    const auto digits = digitsOf(points);
    bool changed = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::string picture = formatText(red ? g_RedAPNumberFileName : g_APNumberFileName, digits[i]);
        // Comparing names first avoids setting the same picture again and keeps the sound for real
        // changes. Turning red counts as one, even if the digit is the same.
        if (picture != m_pAPDigit[i]->getPictureName()) changed |= m_pAPDigit[i]->setPicture(picture);
    }
    return changed;
}

void Gauges::addActionPoints(int change) {
    // The sum is bounded before the floor of 0 applies, so 3 points with a change of -5 leave 0.
    state().m_nAP = std::max(bounded(Amount{state().m_nAP} + change), 0);
    // The preview must follow, or it would still hold the points from before the change.
    state().m_nAPPreview = state().m_nAP;
    refresh_playerAP(state().m_nAP);
}

void Gauges::showAPSub(int cost) {
    // Takes the number under the cursor and moves the cursor on, from 7 back to 0. Eight costs can
    // float together, and a ninth takes over the oldest.
    CNumber* number = m_pAPSubNumber[std::exchange(m_nAPSubCursor, (m_nAPSubCursor + 1) % m_pAPSubNumber.size())];
    number->stopAllActions();
    number->setNumber(cost);
    // The rise is relative, so a reused number has to return to its start first.
    number->setPosition(GetScreenPos(kActionPointBox));
    number->setOpacity(255);
    number->setVisible(true);
    number->runAction(
        act::sequence({act::spawn({act::fadeOut(1), act::easeExponentialOut(act::moveBy(1, {0, 80}))}), act::hide()}));
}

void Gauges::fadeOutPanel() {
    fadeOutWithChildren(*m_pPanel);
    // The digits are siblings of the panel on the layer, not its children, so fading the panel
    // does not reach them.
    for (const Digits& digits : {m_pAPDigit, m_pGFSmallDigit}) {
        for (Sprite* digit : digits) fadeOutWithChildren(*digit);
    }
}

}  // namespace kavo
