// Rich text: runs of text, small pictures and gaps, on one line or wrapped at the node's width, aligned in the node's
// content size. It is filled between `begin` and `end`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "render/TextAlignment.h"
#include "scene/Node.h"

namespace kavo {

struct pushcellunion {
    enum class Kind { Gap, Picture, Text };

    Kind kind = Kind::Gap;
    std::string text;  // or the picture's file
    int value = 0;     // the width of a gap, or a font size
    Color color = kWhite;
    VerticalAlignment alignment = VerticalAlignment::Center;  // within its line
};

class CCNodePastry : public Node {
public:
    // Of many lines, it takes no more characters, each a label of its own: more than a sweep of the most passes that
    // a server gives (10, some 2,500 characters) and 4.5 times the sample's longest text (901). The rest of a longer
    // text is left out, and that is logged once.
    static constexpr std::size_t kMaxCharacters = 4096;

    static Ref<CCNodePastry> create() { return makeRef<CCNodePastry>(); }

    void begin();
    // Each is false, and adds nothing, outside `begin` and `end`.
    bool pushtxt(std::string_view text, int fontSize, Color color = kWhite,
                 VerticalAlignment alignment = VerticalAlignment::Center);
    bool pushpic(std::string_view file, VerticalAlignment alignment = VerticalAlignment::Center);
    bool pushsize(int width);
    void end();

    // Lines then break between any two characters and at "\n". Set it before pushing text.
    void enableMultLine(bool enabled) { m_multiLine = enabled; }
    // Dims the pictures of a single line, from the next layout on.
    void setGrey(bool grey) { m_grey = grey; }
    void setHorizontalAlignment(TextAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);
    void setContentSize(Size size) override;

    // The size of what is laid out, which may differ from the node's.
    Size layoutSize() const { return m_layoutSize; }
    // All of the text that is laid out.
    std::string getString() const;

private:
    class Line;

    bool push(pushcellunion cell);
    void layOut();
    Ref<Node> makeElement(const pushcellunion& cell) const;
    Ref<Node> makeSingleLine() const;
    std::vector<Ref<Node>> makeWrappedLines() const;
    void stack(const std::vector<Ref<Node>>& lines);

    std::vector<pushcellunion> m_cells;
    std::vector<pushcellunion> m_pendingCells;
    TextAlignment m_horizontalAlignment = TextAlignment::Center;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Center;
    Size m_layoutSize;
    bool m_collecting = false;
    bool m_multiLine = false;
    bool m_grey = false;
    // Of the text cells collected since `begin`, in many lines.
    std::size_t m_pendingCharacters = 0;
    bool m_cutLogged = false;
};

}  // namespace kavo
