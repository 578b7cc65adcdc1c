// Times the scrolling notice board: a batch of lines holds it for as long as it takes to scroll by.
#pragma once

#include <vector>

#include "core/state/structBoard.h"

namespace kavo {

class NoticeBoard {
public:
    // True when the board is free for the next batch.
    bool advance(float dt);
    void paserBoard(std::vector<structBoard> lines);

    const std::vector<structBoard>& lines() const { return m_lines; }

private:
    std::vector<structBoard> m_lines;
    int m_duration = 0;
    float m_elapsed = 0;
};

}  // namespace kavo
