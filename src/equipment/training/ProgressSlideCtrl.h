// The trainee's level bar with its number. A position is in percent and goes on counting through the levels gained.
#pragma once

#include <cstdint>

namespace kavo {

class Node;

class ProgressSlideCtrl {
public:
    explicit ProgressSlideCtrl(Node& screen) : m_screen(screen) {}

    // Once the layout is loaded.
    void prepare();
    void setVisible(bool visible);

    // Without `slide` the target shows at once.
    void setProNum(std::uint32_t start, std::uint32_t target, std::uint32_t level, std::uint32_t targetLevel,
                   bool slide);
    // Moves a sliding bar on. True when it has entered a new level.
    bool tick();
    bool isAtTargetLevel() const { return m_level == m_targetLevel; }
    // Ends a slide that has reached its target, and says whether it did.
    bool finishIfArrived();

private:
    void setnaturePro(std::uint32_t position, std::uint32_t level);

    Node& m_screen;
    std::uint32_t m_step = 0;
    std::uint32_t m_current = 0;
    std::uint32_t m_target = 0;
    std::uint32_t m_level = 0;
    std::uint32_t m_targetLevel = 0;
    bool m_sliding = false;
};

}  // namespace kavo
