/*
 * Keeps rich text as a list of cells and turns it into child nodes. Between begin and end the
 * cells gather in a pending list; end makes them the current ones and lays them out, as a single
 * line or as a stack of wrapped ones. Both ways use Line to place elements side by side. A change
 * of alignment or size rebuilds all children from the current cells, but waits for end while a
 * collection is open.
 */
#include "ui/widgets/CCNodePastry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Utf8.h"
#include "render/Label.h"
#include "ui/text/TextStyle.h"

namespace kavo {
namespace {

using Kind = pushcellunion::Kind;

constexpr float kEmptyLineHeight = 10;

// The result serves twice: as the anchor of a line and as the share of the box at which that
// anchor is put.
float anchorOf(TextAlignment alignment) {
    if (alignment == TextAlignment::Left) return 0;
    return alignment == TextAlignment::Right ? 1 : 0.5f;
}

float anchorOf(VerticalAlignment alignment) {
    if (alignment == VerticalAlignment::Bottom) return 0;
    return alignment == VerticalAlignment::Top ? 1 : 0.5f;
}

// A gap has no element and brings its own width. Any other cell without an element takes no room.
float widthOf(const pushcellunion& cell, const Ref<Node>& element) {
    if (element) return element->getContentSize().width;
    return cell.kind == Kind::Gap ? static_cast<float>(cell.value) : 0;
}

}  // namespace

// Collects elements from left to right, on whole points.
class CCNodePastry::Line {
public:
    float width() const { return m_width; }

    void append(const pushcellunion& cell, const Ref<Node>& element) {
        if (element) {
            // The vertical anchor is also a note for finish, which reads it back to place the
            // element.
            element->setAnchorPoint({0, anchorOf(cell.alignment)});
            element->setPositionX(m_width);
            m_height = std::max(m_height, std::trunc(element->getContentSize().height));
            m_node->addChild(element);
        }
        // Cutting the fraction after each element keeps the next one on a whole point: 10 plus a
        // width of 5.7 continues at 15.
        m_width = std::trunc(m_width + widthOf(cell, element));
    }

    // Vertical positions have to wait until here, since the line's height is known only after its
    // last element. Gaps may be negative, so the width is held at 0 or more.
    Ref<Node> finish(float heightIfEmpty) {
        for (const Ref<Node>& element : m_node->getChildren()) {
            element->setPositionY(std::trunc(m_height * element->getAnchorPoint().y));
        }
        m_node->setContentSize({std::max(m_width, 0.0f), m_height > 0 ? m_height : heightIfEmpty});
        return m_node;
    }

private:
    Ref<Node> m_node = Node::create();
    float m_width = 0;
    float m_height = 0;
};

// The cells already laid out stay on show until end replaces them.
void CCNodePastry::begin() {
    m_collecting = true;
    m_pendingCells.clear();
    m_pendingCharacters = 0;
}

bool CCNodePastry::push(pushcellunion cell) {
    if (m_collecting) m_pendingCells.push_back(std::move(cell));
    return m_collecting;
}

bool CCNodePastry::pushtxt(std::string_view text, int fontSize, Color color, VerticalAlignment alignment) {
    // A single line keeps the run as one cell and one label; only wrapped text is cut into
    // characters.
    if (!m_multiLine || !m_collecting) return push({Kind::Text, std::string(text), fontSize, color, alignment});
    for (; !text.empty(); ++m_pendingCharacters) {
        // The count runs over all pushes since begin, not just this text. Cells collected before
        // the limit stay, and the call still returns true.
        if (m_pendingCharacters == kMaxCharacters) {
            if (!std::exchange(m_cutLogged, true))
                logLine("a rich text of over ", kMaxCharacters, " characters is cut");
            break;
        }
        // The step is the byte length of one character, so a character of several bytes is never
        // split between cells.
        const std::size_t length = utf8StartOfCharacters(text, 1);
        push({Kind::Text, std::string(text.substr(0, length)), fontSize, color, alignment});
        text.remove_prefix(length);
    }
    return true;
}

bool CCNodePastry::pushpic(std::string_view file, VerticalAlignment alignment) {
    return push({.kind = Kind::Picture, .text = std::string(file), .alignment = alignment});
}

bool CCNodePastry::pushsize(int width) {
    return push({.kind = Kind::Gap, .value = width});
}

void CCNodePastry::end() {
    // The flag must be cleared before layOut, which does nothing while it is set. An end without a
    // begin changes nothing.
    if (!std::exchange(m_collecting, false)) return;
    m_cells = std::exchange(m_pendingCells, {});
    layOut();
}

void CCNodePastry::setHorizontalAlignment(TextAlignment alignment) {
    if (std::exchange(m_horizontalAlignment, alignment) != alignment) layOut();
}

void CCNodePastry::setVerticalAlignment(VerticalAlignment alignment) {
    if (std::exchange(m_verticalAlignment, alignment) != alignment) layOut();
}

void CCNodePastry::setContentSize(Size size) {
    Node::setContentSize(size);
    // The wrap width and the aligned positions both come from the content size.
    layOut();
}

std::string CCNodePastry::getString() const {
    std::string text;
    for (const pushcellunion& cell : m_cells) {
        if (cell.kind == Kind::Text) text += cell.text;
    }
    return text;
}

void CCNodePastry::layOut() {
    if (m_collecting) return;
    removeAllChildren();
    if (m_multiLine) {
        stack(makeWrappedLines());
        return;
    }
    Node* line = addChild(makeSingleLine());
    const Point anchor(anchorOf(m_horizontalAlignment), anchorOf(m_verticalAlignment));
    line->setAnchorPoint(anchor);
    line->setPosition({anchor.x * getContentSize().width, anchor.y * getContentSize().height});
    m_layoutSize = line->getContentSize();
}

Ref<Node> CCNodePastry::makeElement(const pushcellunion& cell) const {
    Ref<Node> element;
    if (cell.kind == Kind::Text) element = Label::create(cell.text, kSystemFont, static_cast<float>(cell.value));
    if (cell.kind == Kind::Picture) element = Sprite::create(cell.text);
    const bool dimmed = cell.kind == Kind::Picture && m_grey && !m_multiLine;
    if (element) element->setColor(dimmed ? kGreyedOut : cell.color);
    return element;
}

Ref<Node> CCNodePastry::makeSingleLine() const {
    Line line;
    for (const pushcellunion& cell : m_cells) line.append(cell, makeElement(cell));
    return line.finish(0);
}

std::vector<Ref<Node>> CCNodePastry::makeWrappedLines() const {
    const float wrapWidth = std::trunc(getContentSize().width);
    std::vector<Ref<Node>> lines;
    Line line;
    bool lineIsOpen = false;
    // Closes the current line and leaves a fresh one in its place; a line without height gets
    // kEmptyLineHeight.
    const auto breakLine = [&] { lines.push_back(std::exchange(line, {}).finish(kEmptyLineHeight)); };

    for (const pushcellunion& cell : m_cells) {
        // After the loop this tells whether a line is still to be closed. "a\n" therefore gives
        // one line, and "a\n\n" gives a second, empty one.
        lineIsOpen = cell.kind != Kind::Text || cell.text != "\n";
        if (!lineIsOpen) {
            breakLine();
            continue;
        }
        const Ref<Node> element = makeElement(cell);
        // An element wider than the wrap width still goes on a line that has no width yet, so it
        // causes no empty line before it. With a wrap width of 100, a line of 90 breaks before an
        // element of 12.
        if (line.width() != 0 && line.width() + widthOf(cell, element) > wrapWidth) breakLine();
        line.append(cell, element);
    }
    if (lineIsOpen) breakLine();
    return lines;
}

void CCNodePastry::stack(const std::vector<Ref<Node>>& lines) {
    const Size box = getContentSize();
    float total = 0;
    for (const Ref<Node>& line : lines) total += line->getContentSize().height;
    m_layoutSize = {box.width, total};

    const float anchorX = anchorOf(m_horizontalAlignment);
    const float anchorY = anchorOf(m_verticalAlignment);
    // The upper edge of the first line. Centred, a total of 41 in a box of 100 gives 50 + 41 - 20
    // = 71, and the lines go down from there to 30.
    float top = anchorY * box.height + total - std::trunc(anchorY * total);
    for (const Ref<Node>& line : lines) {
        line->setAnchorPoint({anchorX, 1});
        line->setPosition({anchorX * std::trunc(box.width), top});
        top -= line->getContentSize().height;
        addChild(line);
    }
}

}  // namespace kavo
