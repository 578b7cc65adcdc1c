/*
 * Wraps a handler and its click sound into one menu item callback. The bind functions first look
 * the widget up by tag and rely on widget() never returning null.
 */
#include "ui/layout/Buttons.h"

#include "ui/widgets/CCheckBox.h"

namespace kavo {

void onTap(MenuItem* item, TapHandler handler, std::string_view soundFile) {
    if (!item) return;
    // The sound's name is copied into a string, since the view may point to text that is gone when
    // the tap comes.
    item->setCallback([call = std::move(handler.call), file = std::string(soundFile)](MenuItem& sender) {
        const auto_play_audio click(file);
        call(sender);
    });
}

MenuItem* bindButton(NodePtr root, const TagPath& path, TapHandler handler, std::string_view soundFile) {
    auto* button = widget<MenuItem>(root, path);
    button->setBtnType(MenuItem::kGrow);
    onTap(button, std::move(handler), soundFile);
    return button;
}

MenuItem* bindCloseButton(Node* screen, const TagPath& path) {
    const auto close = [screen] { screen->removeFromParent(); };
    return bindButton(screen, path, close, sound::kCancel);
}

CCheckBox* bindCheckBox(NodePtr root, const TagPath& path, TapHandler handler, std::string_view soundFile) {
    auto* box = widget<CCheckBox>(root, path);
    onTap(box, std::move(handler), soundFile);
    return box;
}

}  // namespace kavo
