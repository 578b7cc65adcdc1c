/*
 * Works out single hits, taking critical rolls in turn from one prepared list.
 */
#include "battle/rules/CriticalDice.h"

#include "base/Random.h"
#include "battle/rules/DamageValue.h"

namespace kavo {

int DoAttack(Amount attack, Amount defence) {
    // Half the largest hit is the cap because strike may double it: 15,000,000 becomes 30,000,000
    // at most.
    return static_cast<int>(std::clamp<Amount>(attack - defence, 1, DamageValue::kLargestHit / 2));
}

void CriticalDice::InitRandomList(int seed) {
    constexpr int kSides = 500;
    m_cursor = 0;
    rng::seed(seed);
    for (int& roll : m_rolls) roll = rng::below(kSides);
}

CriticalDice::Blow CriticalDice::strike(Amount attack, Amount defence, int criticalRate, bool preview) {
    const bool critical = !preview && m_rolls[m_cursor] < criticalRate;
    m_cursor = (m_cursor + 1) % m_rolls.size();
    return {DoAttack(attack, defence) * (critical ? 2 : 1), critical};
}

}  // namespace kavo
