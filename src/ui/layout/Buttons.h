// Gives buttons their handler, press style and sound. A handler may close the screen that its button is on.
#pragma once

#include <concepts>
#include <string_view>

#include "ui/auto_play_audio.h"
#include "ui/layout/FindWidget.h"
#include "widgets/MenuItem.h"

namespace kavo {

class CCheckBox;

// A function that takes the tapped `MenuItem&`, or nothing.
struct TapHandler {
    template <std::invocable<MenuItem&> Function>
    TapHandler(Function function) : call(std::move(function)) {}
    template <std::invocable Function>
    TapHandler(Function function) : call([function = std::move(function)](MenuItem&) mutable { function(); }) {}

    MenuItem::Callback call;
};

// Handler and sound only; the press style stays.
void onTap(MenuItem* item, TapHandler handler, std::string_view soundFile = sound::kConfirm);

// A layout's button, which then grows while it is pressed. Never null.
MenuItem* bindButton(NodePtr root, const TagPath& path, TapHandler handler,
                     std::string_view soundFile = sound::kConfirm);
// One that only removes `screen`.
MenuItem* bindCloseButton(Node* screen, const TagPath& path);

// A layout's check box; it has toggled when the handler runs. Never null.
CCheckBox* bindCheckBox(NodePtr root, const TagPath& path, TapHandler handler,
                        std::string_view soundFile = sound::kPage);

}  // namespace kavo
