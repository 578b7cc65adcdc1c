// The warrant (bounty) on an elite map: its boss, figures and drops, the attempts left today, and buying another.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerWarrent : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kPortrait = 3,
        kDrops = 6,
        kAttemptsLeft = 7,
        kBuyButton = 8,
        kFirstFigure = 9,
        kSecondFigure = 10,
        kThirdFigure = 11,
        kFightButton = 12,
        kBackButton = 13,
        kPrice = 14,
    };
    static constexpr float kFightLockSeconds = 2;

    static Ref<CLayerWarrent> create() { return makeInitialized<CLayerWarrent>(); }
    bool init();

    // Fills the screen for the elite map of that index, and asks for its attempts.
    void RefreshWarrentList(std::uint32_t index);

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    // While attempts are left, the price shown is that of the first purchase.
    void showCounts(std::int32_t left, std::int32_t bought);
    void onBuyClick() const;
    void onFightClick();
    void onBackClick();

    bool m_clickAllowed = true;
    float m_lockedFor = 0;
};

// The elite map of the open warrant screen, whether it may be fought, and whether an attempt may be bought.
inline std::uint32_t MapId = 0;
inline bool IsEnterWarrent = false;
inline bool IsCanBuy = false;

}  // namespace kavo
