// The summon-beast (zhaohuanshou) screen: the pool of energy and the beasts in the two battle positions.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerZhs : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerZhs> create() { return makeInitialized<CLayerZhs>(); }
    bool init();

    void RefreshSummon();
    // The energy and the time to its next point.
    void RefreshPoint();

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void showPosition(std::uint8_t position);
    void onPositionClick(std::uint8_t position);
    void onBuyClick();
};

}  // namespace kavo
