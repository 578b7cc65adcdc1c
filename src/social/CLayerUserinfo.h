// The card of another player: name, head icon, level, two figures and the story stage that they have reached.
#pragma once

#include "shop/othuserinfo.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

struct othuserinfo;

class CLayerUserinfo : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kCloseButton = 1,
        kName = 2,
        kLevel = 3,
        kFamily = 4,
        kFirstFigure = 5,
        kStage = 7,
        kHeadIcon = 8,
        kSecondFigure = 9,
    };

    static Ref<CLayerUserinfo> create() { return makeInitialized<CLayerUserinfo>(); }
    bool init();

    // Asks the server for that player, whom the card then shows.
    void SetUserName(std::string_view name);

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void setDetail(const othuserinfo& player);

    AskedPlayers m_lookup;
};

}  // namespace kavo
