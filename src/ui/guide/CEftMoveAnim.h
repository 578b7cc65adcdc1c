// Runs the demonstration of the card gesture, and takes every touch meanwhile.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CEftMoveAnim : public LayerDlg {
public:
    static Ref<CEftMoveAnim> create() { return makeInitialized<CEftMoveAnim>(); }
    bool init();

    // `onEnd` runs unless the demonstration is stopped before its end.
    void start(std::function<void()> onEnd);
    void stop();
};

}  // namespace kavo
