// The panel that counts from an old combat power to a new one, then goes away.
#pragma once

#include <array>
#include <vector>

#include "render/Sprite.h"

namespace kavo {

// The values shown on the way, both ends included: one by one over a short distance, else in about twenty steps.
std::vector<int> powerCountSteps(int from, int to);

class PowerCounter : public Sprite {
public:
    // Counts again on the one panel, also while it is still showing.
    static void show(int from, int to);

    bool init();

private:
    void count(int from, int to);
    void zdlIncreaseTick();
    void showValue(int value);

    std::vector<int> m_values;
    std::size_t m_next = 0;
    Node* m_number = nullptr;
    std::array<Sprite*, 10> m_digits{};
};

}  // namespace kavo
