/*
 * Keeps one beam sprite for each possible link and a look for each beam. CardLines reports cards
 * gained and lost through startLine, addLink and removeLink, and layOut then places the beams from
 * the current card positions. The looks outlast a layout, while visibility is rebuilt in each one.
 */
#include "battle/board/LineLinks.h"

#include <algorithm>
#include <cmath>

#include "battle/board/CardBoard.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

// By look.
constexpr std::array<std::string_view, 3> g_CardLineFileName{"combat/card_line3.png", "combat/card_line.png",
                                                             "combat/card_line2.png"};
constexpr float kPictureLength = 148;

}  // namespace

void LineLinks::build(Node& parent) {
    for (Sprite*& link : m_pCardLink) link = addSprite(parent, g_CardLineFileName[kCancels]);
    clear_cardLineStatus();
}

void LineLinks::layOut(const CardLine& line, const CardBoard& board, Point finger, bool confirms) {
    // With two cards drawn the count is 2, which covers the beam that joins them and the one
    // trailing to the finger.
    if (!confirms) std::fill_n(m_nCardLinkLook.begin(), m_nCardLinkCount, kCancels);
    for (Sprite* link : m_pCardLink) link->setVisible(false);

    const auto cardPosition = [&](int index) { return board.combatCard(line.slots()[index]).getPosition(); };
    const int last = line.size() - 1;
    for (int link = 0; link < last; ++link) {
        if (confirms) m_nCardLinkLook[link] = line.changesType(link) ? kChangesType : kSameType;
        place(link, cardPosition(link), cardPosition(link + 1));
    }
    // Needs at least one card, as `last` would be -1 without any. A line of all eight cards has no
    // trailing beam, because the seven beams are then in use.
    if (confirms && line.size() < kCardSlots) place(last, cardPosition(last), finger);
}

void LineLinks::place(int link, Point from, Point to) {
    Sprite& beam = *m_pCardLink[link];
    const Point span = to - from;
    beam.setPicture(g_CardLineFileName[m_nCardLinkLook[link]]);
    beam.setPosition((from + to) * 0.5f);
    beam.setRotation(-toDegrees(std::atan2(span.y, span.x)));
    // A span of (0, 222) gives a rotation of -90 degrees and a stretch of 222 / 148 = 1.5.
    beam.setScaleX(span.length() / kPictureLength);
    beam.setVisible(true);
}

void LineLinks::startLine() {
    m_nCardLinkLook.front() = kCancels;
    m_nCardLinkCount = 1;
}

void LineLinks::addLink() {
    m_nCardLinkCount = std::min(m_nCardLinkCount + 1, static_cast<int>(m_pCardLink.size()));
}

void LineLinks::removeLink() {
    // The trailing beam of the first card still counts, so the count stays at 1 or more.
    m_nCardLinkCount = std::max(m_nCardLinkCount - 1, 1);
}

void LineLinks::clear_cardLineStatus() {
    m_nCardLinkLook.fill(kCancels);
    m_nCardLinkCount = 0;
    for (Sprite* link : m_pCardLink) link->setVisible(false);
}

}  // namespace kavo
