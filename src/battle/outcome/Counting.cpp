/*
 * Splits gains into portions and feeds them to a level meter, which carries any surplus over into
 * the next level. Player and unit differ only in the function that gives a level's need.
 */
#include "battle/outcome/Counting.h"

#include <algorithm>

#include "core/data/tables/Levels.h"

namespace kavo {

// An amount of 25 has steps of 2 and is handed out in twelve portions of 2 and a last one of 1.
// Below 20 the step is 1.
Tally::Tally(int amount) : m_left(std::max(amount, 0)), m_step(std::max(amount / 10, 1)) {}

int Tally::take() {
    const int portion = std::min(m_left, m_step);
    m_left -= portion;
    return portion;
}

ExpMeter ExpMeter::ofPlayer(std::uint32_t exp) {
    const std::uint32_t level = getUserLvByExp(exp);
    const auto needOf = [](std::uint32_t of) { return g_LevelExp[of] - g_LevelExp[of - 1]; };
    return {level, exp - g_LevelExp[level - 1], kMaxPlayerLevel, needOf};
}

ExpMeter ExpMeter::ofUnit(std::uint32_t exp, std::uint8_t quality) {
    const UnitLevel progress = UnitTransformExp(exp, quality);
    const auto needOf = [quality](std::uint32_t of) { return UnitTransformLvl(of, quality); };
    return {progress.level, progress.expInLevel, kMaxUnitLevel, needOf};
}

ExpMeter::ExpMeter(std::uint32_t level, std::uint32_t exp, std::uint32_t highestLevel, NeedOfLevel needOf)
    : m_exp(exp), m_highestLevel(highestLevel), m_needOf(std::move(needOf)) {
    enterLevel(level);
}

void ExpMeter::enterLevel(std::uint32_t level) {
    m_level = level;
    if (level < m_highestLevel) {
        m_need = m_needOf(level);
    } else {
        m_exp = m_need = 1;
    }
}

bool ExpMeter::gain(int amount) {
    const std::uint32_t before = m_level;
    if (m_level < m_highestLevel) m_exp += static_cast<std::uint32_t>(amount);
    // With 290 gathered and needs of 100 and 150, two levels pass and 40 remain. A need of 0 stops
    // the climb, since it would otherwise let levels pass for nothing.
    while (m_level < m_highestLevel && m_need > 0 && m_exp >= m_need) {
        m_exp -= m_need;
        enterLevel(m_level + 1);
    }
    return m_level != before;
}

float ExpMeter::fraction() const {
    return m_need == 0 ? 0 : static_cast<float>(m_exp) / static_cast<float>(m_need);
}

}  // namespace kavo
