// For widgets that a layout may carry although its screen has no use for them.
#pragma once

#include "ui/layout/FindWidget.h"

namespace kavo {

inline void hideOptionalWidgets(NodePtr root, std::initializer_list<int> tags) {
    for (const int tag : tags) {
        if (Node* found = findWidget(root, tag)) found->setVisible(false);
    }
}

}  // namespace kavo
