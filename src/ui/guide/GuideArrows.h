// The two arrows with short labels that a guide step can point with.
#pragma once

#include <string_view>

#include "scene/Node.h"
#include "ui/guide/GuideStep.h"

namespace kavo {

class GuideArrows : public Node {
public:
    // False for a set or a side that does not exist.
    bool show(int set, Point point, std::string_view text, ArrowSide side);
    void hideAll() { removeAllChildren(); }
};

}  // namespace kavo
