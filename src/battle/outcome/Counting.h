// The arithmetic of the result panel, on which gains are counted in frame by frame. Free of the engine.
#pragma once

#include <cstdint>
#include <functional>

namespace kavo {

// Hands out an amount in about ten portions.
class Tally {
public:
    explicit Tally(int amount = 0);

    // 0 once nothing is left.
    int take();
    bool isDone() const { return m_left == 0; }

private:
    int m_left;
    int m_step;
};

// A level and the progress within it. At the highest level it reads 1 of 1.
class ExpMeter {
public:
    static ExpMeter ofPlayer(std::uint32_t exp);
    static ExpMeter ofUnit(std::uint32_t exp, std::uint8_t quality);

    // True when the level rose.
    bool gain(int amount);

    int level() const { return static_cast<int>(m_level); }
    int exp() const { return static_cast<int>(m_exp); }
    int need() const { return static_cast<int>(m_need); }
    bool isAtTop() const { return m_level >= m_highestLevel; }
    float fraction() const;

private:
    using NeedOfLevel = std::function<std::uint32_t(std::uint32_t level)>;

    ExpMeter(std::uint32_t level, std::uint32_t exp, std::uint32_t highestLevel, NeedOfLevel needOf);
    void enterLevel(std::uint32_t level);

    std::uint32_t m_level = 0;
    std::uint32_t m_exp;
    std::uint32_t m_need = 0;
    std::uint32_t m_highestLevel;
    NeedOfLevel m_needOf;
};

}  // namespace kavo
