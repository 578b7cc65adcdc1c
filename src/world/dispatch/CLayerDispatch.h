// The entry screen of the cooperation ("dispatch") mode, where the player chooses a line of stages.
#pragma once

#include "world/dispatch/PagedScreen.h"

namespace kavo {

class CLayerDispatch : public PagedScreen {
public:
    enum Tag {
        kBackButton = 30030,
        kRankingButton = 30031,
        kRulesButton = 30032,
        kBestResult = 30120,
        kFigure = 30121,
        kFirstTierBox = 30200,
        kMoneyBox = 30203,
        kPageLabel = 30300,
        kStartButton = 30400,
        kLeftArrow = 32006,
        kRightArrow = 32007,
    };

    static Ref<CLayerDispatch> create() { return makeInitialized<CLayerDispatch>(); }
    bool init();

    // The screen opens before the mode's state has arrived.
    void showFigures();

private:
    void bindButtons();
    void onPageSettled() override;
    void SetMaxStar();
    bool isOwnTierTicked() const;

    void OnBtnCheckLvClick(int tier);
    void OnBtnRankClick();
    void OnBtnGoClick();

    int m_tickedTier = 0;
};

}  // namespace kavo
