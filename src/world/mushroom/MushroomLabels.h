// The look of the texts on the mushroom screen and its dialog.
#pragma once

#include "ui/layout/FindWidget.h"
#include "ui/widgets/CCStrokeLabel.h"

namespace kavo {

inline CCStrokeLabel* styleMushroomLabel(NodePtr root, int tag, Color color) {
    auto* label = widget<CCStrokeLabel>(root, tag);
    label->setcolor(color);
    label->setShadowcolor(kBlack);
    label->setStrokeSize(1);
    return label;
}

}  // namespace kavo
