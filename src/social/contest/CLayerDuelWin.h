// Follows a won duel: it shows the gold won and offers to occupy the city.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerDuelWin : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerDuelWin> create() { return makeInitialized<CLayerDuelWin>(); }
    bool init();

    void SetMapCount(int heldMain, int heldVassal, std::uint32_t gold, std::uint32_t price);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
};

}  // namespace kavo
