// The strip across the top of the dragon city: the player's figures, and the buttons of four windows.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CDragonMainUI : public LayerDlg {
public:
    enum Tag {
        kName = 2,
        kLevel,
        kStamina,
        kStaminaTime,
        kStaminaBar,
        kHelpButton,
        kRankButton,
        kSummonButton,
        kExchangeButton,
        kCrystals,
        kDragonCoins,
        kBackdrop,
    };

    static Ref<CDragonMainUI> create() { return makeInitialized<CDragonMainUI>(); }
    bool init();
    void update(float dt) override;

    void refreshStamina();
    void showCrystals();
    void setDragonPoint(std::uint32_t coins);

private:
    void showPlayer();
    void layOutFigures();
    // Only shows the seconds; the main frame counts them down.
    void refreshStaminaTime();

    static void onHelpClick();
    static void onRankClick();
    static void onExchangeClick();
    static void onBtnSummonClick();

    bool m_bStaminaTicking = true;
    float m_fTimeAcc = 0;
};

}  // namespace kavo
