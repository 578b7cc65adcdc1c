// Opens a dialog so that it shields what lies below.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

struct Modal {
    int z = 0;
    int priority = -2999;
    Rect shield = kDesignRect;
    int tag = Node::kNoTag;
};

inline constexpr Modal kPurchasePromptModal{.z = 999, .priority = LayerDlg::kTopmostPriority};
inline constexpr Modal kPlayerCardModal{.z = 9999, .priority = -99999};
inline constexpr Modal kNoticePageModal{.z = 1000, .priority = -99999, .tag = 27346};

// Null before the first scene runs.
Node* runningScene();

// Returns the dialog, or null when it or the parent is null.
template <class Dialog>
Dialog* openModal(Node* parent, const Ref<Dialog>& dialog, const Modal& modal = {}) {
    if (!parent || !dialog) return nullptr;
    if (modal.tag != Node::kNoTag) dialog->setTag(modal.tag);
    parent->addChild(dialog, modal.z);
    dialog->setModal(modal.priority, modal.shield);
    return dialog.get();
}

template <class Dialog>
Dialog* openOnScene(const Ref<Dialog>& dialog, const Modal& modal = {}) {
    return openModal(runningScene(), dialog, modal);
}

}  // namespace kavo
