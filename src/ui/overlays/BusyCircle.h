// The overlay that blocks all touches while the game waits. `circlescene` is its face to the screens.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class BusyCircle : public LayerDlg {
public:
    static constexpr std::string_view kEffectName = "loading_unit";

    // The one on the running scene, or null.
    static BusyCircle* current();
    // The current one, or else a new one that calls `onTimeOut` after `seconds`. Null without a running scene.
    static BusyCircle* open(float seconds, std::function<void()> onTimeOut);
    static void close();

    bool init();

    // A reply that comes within a second never shows the circle.
    void showAfterDelay();
    // These two also stop the timers.
    void becomeTransparent();
    void becomeOpaque();

private:
    void circledelayshow();

    CEffect* m_effect = nullptr;
};

}  // namespace kavo
