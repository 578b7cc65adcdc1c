// Deals single hits. The rolls for critical hits are drawn once and then used round and round.
#pragma once

#include <array>
#include <cstddef>

#include "battle/rules/Amount.h"

namespace kavo {

// The attack less the defence, but at least 1.
int DoAttack(Amount attack, Amount defence);

class CriticalDice {
public:
    struct Blow {
        int damage = 0;
        bool critical = false;
    };

    void InitRandomList(int seed);

    // `criticalRate` is a chance in 500. A preview is never critical, but uses up a roll like any hit.
    Blow strike(Amount attack, Amount defence, int criticalRate, bool preview = false);

private:
    std::array<int, 1001> m_rolls{};
    std::size_t m_cursor = 0;
};

}  // namespace kavo
