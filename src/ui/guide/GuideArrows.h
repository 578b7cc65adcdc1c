// The two arrows with short labels that a guide step can point with.
#pragma once

#include <array>
#include <string_view>

#include "scene/Node.h"
#include "ui/guide/GuideStep.h"

namespace kavo {

class Label;
class Sprite;

// Each set has a picture for every side and one label, made once and shown as steps ask.
class GuideArrows : public Node {
public:
    GuideArrows();

    // False for a set or a side that does not exist.
    bool show(int set, Point point, std::string_view text, ArrowSide side);
    void hideAll();

private:
    struct ArrowSet {
        std::array<Sprite*, 4> arrows{};  // by `ArrowSide`
        Label* label = nullptr;
    };

    std::array<ArrowSet, 2> m_sets;
};

}  // namespace kavo
