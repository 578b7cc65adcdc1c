/*
 * Puts a narrow window over the main frame and runs a row of coloured labels through it from right
 * to left. build() has to come first, as show() and moveTo() use the nodes it stores. show()
 * replaces the row and starts one move action; moveTo() shifts the window and its background and
 * cancels that action.
 */
#include "main/frame/BoardStrip.h"

#include "actions/Actions.h"
#include "ui/layout/AddWidgets.h"
#include "widgets/ScrollView.h"

namespace kavo {
namespace {

constexpr int kBackTag = 8;
constexpr int kWindowZ = 100;
constexpr Size kWindowSize{400, 27};
constexpr float kWindowLeft = 2;

// Takes 0xRRGGBB. Each cast keeps the low byte of its shift, so 0xFFCE33 gives 255, 206, 51 and
// anything above the 24 bits is dropped.
Color toColor(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

void BoardStrip::build() {
    m_back = widget(m_frame, kBackTag);
    ScrollView* window = m_frame.addChild(ScrollView::create(kWindowSize), kWindowZ);
    window->setTouchEnabled(false);
    m_window = window;
    m_lines = m_window->addChild(Node::create());
    // Comes last because moveTo() already needs all three nodes.
    moveTo(false);
}

void BoardStrip::show(const std::vector<structBoard>& lines) {
    m_lines->stopAllActions();
    m_lines->removeAllChildren();
    float width = 0;
    for (const structBoard& line : lines) {
        const TextStyle style{.size = kBoardFontSize, .color = toColor(line.color), .font = "STHeitiSC-Light"};
        // Each label starts where the ones before it end: widths of 120 and 80 put a third label
        // at 200.
        width +=
            addLabel(m_lines, line.text, style, {.at = {width, 0}, .anchor = Point(0, 0.5f)})->getContentSize().width;
    }
    // The position is relative to the window, so its left offset is taken off again to start the
    // row at the right edge of the design width.
    m_lines->setPosition({kDesignSize.width - kWindowLeft, kWindowSize.height / 2});
    const auto seconds = static_cast<float>(boardScrollSeconds(static_cast<int>(width)));
    // The row travels its own width on top of the design width, so that its last label also leaves
    // on the left.
    m_lines->runAction(act::moveBy(seconds, {-(width + kDesignSize.width), 0}));
}

// What is on the strip stays where it stopped until the next notice.
void BoardStrip::moveTo(bool top) {
    m_lines->stopAllActions();
    m_back->setPositionY(top ? 685.5f : 106);
    m_window->setPosition({kWindowLeft, top ? 675.0f : 95.0f});
}

}  // namespace kavo
