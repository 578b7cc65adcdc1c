// Gives a layout's label a box to align and wrap its text in. A height of 0 is free.
#pragma once

#include "render/Label.h"
#include "ui/layout/FindWidget.h"

namespace kavo {

inline Label* setLabelBox(NodePtr root, const TagPath& path, Size box, TextAlignment horizontal,
                          VerticalAlignment vertical = VerticalAlignment::Top) {
    auto* label = widget<Label>(root, path);
    label->setHorizontalAlignment(horizontal);
    label->setVerticalAlignment(vertical);
    label->setDimensions(box);
    return label;
}

}  // namespace kavo
