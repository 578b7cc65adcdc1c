// The pop-up with the three rankings of one cooperation line.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerDispatchRankDlg : public LayerDlg, public DlgBase {
public:
    enum Tag { kFirstTab = 2, kFirstHeader = 6, kFirstList = 9, kCloseButton = 12, kTitle = 3028 };

    static Ref<CLayerDispatchRankDlg> create() { return makeInitialized<CLayerDispatchRankDlg>(); }
    bool init();

    // Shows the line and asks for its rankings.
    void setRankType(std::uint32_t line);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void receiveMsg(Packet& packet);
    void OnPageCheck(int list);
};

}  // namespace kavo
