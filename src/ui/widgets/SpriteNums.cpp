/*
 * Lays a number out as a row of digit sprites and builds the row anew whenever the value is set.
 * Every child is taken to be a digit, so nothing else should be added to the node.
 */
#include "ui/widgets/SpriteNums.h"

#include "ui/layout/AddWidgets.h"
#include "ui/text/Format.h"

namespace kavo {

Ref<SpriteNums> SpriteNums::create(std::uint32_t value, std::string pattern, float digitWidth, float height) {
    Ref<SpriteNums> number = makeRef<SpriteNums>();
    number->m_pattern = std::move(pattern);
    number->m_digitSize = {digitWidth, height};
    number->setAnchorPoint(kAnchorCenter);
    // Comes after the pattern and cell size, which it reads.
    number->setNum(value);
    return number;
}

void SpriteNums::setNum(std::uint32_t value) {
    removeAllChildren();
    m_value = value;
    float left = 0;
    for (const char digit : std::to_string(value)) {
        // Each picture is centred in its cell: 305 in cells 20 wide has centres at x 10, 30 and
        // 50, and a width of 60.
        addAt(this, Sprite::create(formatText(m_pattern, digit - '0')), {.at = Point(left, 0) + m_digitSize.center()});
        left += m_digitSize.width;
    }
    setContentSize({left, m_digitSize.height});
}

void SpriteNums::setGrey(bool grey) {
    for (const Ref<Node>& digit : getChildren()) digit->setColor(grey ? kGreyedOut : kWhite);
}

}  // namespace kavo
