/*
 * Treats the dialog, its text and its arrow as one unit that is shown, hidden and faded together.
 * `attach` must come first, because the other methods use the pointers it finds. The caller owns
 * the typewriter's elapsed time and passes it to each `update`.
 */
#include "opening/StoryBox.h"

#include <algorithm>

#include "render/Label.h"
#include "ui/layout/FindWidget.h"
#include "widgets/MenuItem.h"

namespace kavo {
namespace {

enum Tag { kDialog = 1005, kText = 1006, kArrow = 1008 };

}  // namespace

void StoryBox::attach(Node& screen) {
    m_pDlg = widget(screen, kDialog);
    m_pLabel = widget<Label>(screen, {kDialog, kText});
    m_pLabel->setFontName("FZCQJT.ttf");
    m_pLabel->setFontSize(16);
    m_pLabel->setDimensions({430, 80});
    m_pLabel->setHorizontalAlignment(TextAlignment::Left);
    m_pLabel->setVerticalAlignment(VerticalAlignment::Top);
    m_pArrow = widget<MenuItem>(screen, {kDialog, kArrow});
    // The arrow's resting height, from which each later bob is measured.
    m_fArrowBaseY = m_pArrow->getPosition().y;
    setOpacity(0);
    setVisible(false);
}

void StoryBox::setVisible(bool visible) {
    for (Node* part : std::initializer_list<Node*>{m_pDlg, m_pLabel, m_pArrow}) part->setVisible(visible);
}

void StoryBox::setOpacity(std::uint8_t opacity) {
    for (Node* part : std::initializer_list<Node*>{m_pDlg, m_pLabel, m_pArrow}) part->setOpacity(opacity);
}

std::uint8_t StoryBox::getOpacity() const {
    return m_pDlg->getOpacity();
}

void StoryBox::update(float dt, float& elapsed) {
    bobArrow(dt);
    m_pLabel->setString(m_typewriter.advance(elapsed, dt));
}

void StoryBox::bobArrow(float dt) {
    constexpr float kSpeed = 50;
    constexpr float kReach = 5;
    const Point at = m_pArrow->getPosition();
    // With frames of 0.06 seconds the offset goes 3, then 6, which is clamped to 5 and turns the
    // direction, then 2, -1, -4, and -7, clamped to -5.
    const float offset = at.y - m_fArrowBaseY + dt * kSpeed * static_cast<float>(m_nArrowDir);
    if (offset > kReach) m_nArrowDir = -1;
    if (offset < -kReach) m_nArrowDir = 1;
    m_pArrow->setPosition({at.x, m_fArrowBaseY + std::clamp(offset, -kReach, kReach)});
}

}  // namespace kavo
