// Asks the player to rate the game.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerJudge : public LayerDlg {
public:
    static Ref<CLayerJudge> create() { return makeInitialized<CLayerJudge>(); }
    bool init();

private:
    void OnBtnGoClick();
};

}  // namespace kavo
