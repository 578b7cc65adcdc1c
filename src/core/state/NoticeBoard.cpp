/*
 * Measures each batch of lines and counts how long it holds the board.
 */
#include "core/state/NoticeBoard.h"

#include "render/Label.h"

namespace kavo {

bool NoticeBoard::advance(float dt) {
    if (m_elapsed >= static_cast<float>(m_duration)) return true;
    m_elapsed += dt;
    return false;
}

void NoticeBoard::paserBoard(std::vector<structBoard> lines) {
    m_lines = std::move(lines);
    int width = 0;
    for (const structBoard& line : m_lines) {
        width += static_cast<int>(Label::measure(line.text, "Arial", kBoardFontSize).width);
    }
    // The extra second covers what the whole-number division drops: width 270 takes 10.2 seconds,
    // which is cut to 10 and held for 11.
    m_duration = boardScrollSeconds(width) + 1;
    m_elapsed = 0;
}

}  // namespace kavo
