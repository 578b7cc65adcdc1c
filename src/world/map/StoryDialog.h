// The base of the two dialogs between the world map and a battle: the chapter and its stage list.
#pragma once

#include "ui/LayerDlg.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "world/StarGiftButton.h"

namespace kavo {

class StoryDialog : public LayerDlg {
public:
    // A touch that the running guide does not allow is swallowed.
    bool ccTouchBegan(const Touch& touch) override {
        return !guides().isLeadTouchInRect(touch.location) || LayerDlg::ccTouchBegan(touch);
    }

protected:
    static constexpr int kMenuZ = 100;

    StoryDialog() { setShieldRect({0, 135, 480, 580}); }

    static MenuItem* addBackButton(Menu* menu, TapHandler handler) {
        return addButton(menu, "map/map_back.png", {.at = GetScreenPos(10, 96, 80, 57)}, std::move(handler),
                         sound::kCancel);
    }

    StarGiftButton m_starGift;
};

}  // namespace kavo
