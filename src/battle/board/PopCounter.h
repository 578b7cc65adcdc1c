// A count shown as one picture. Each new value drops onto it from large, and then it pulses.
#pragma once

#include <array>
#include <string>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {

class Action;
class Node;
class Sprite;

// The endless throb of a counter and of the cards on a line.
Ref<Action> throb();

class PopCounter {
public:
    // The pictures are named `prefix`, the count and ".png".
    void build(Node& parent, std::string prefix, Point position);

    void show(int count);
    void popIn();
    void hide();

private:
    std::string picture() const;

    std::string m_prefix;
    int m_count = 1;
    Sprite* m_digit = nullptr;
    // Used in turn, so that quick changes overlap.
    std::array<Sprite*, 5> m_pulses{};
    std::size_t m_nextPulse = 0;
};

}  // namespace kavo
