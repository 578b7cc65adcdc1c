// The pop-up of the summon pane that lists the war souls whose chances are up at present.
#pragma once

#include <vector>

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerUpInfo : public LayerDlg, public DlgBase {
public:
    enum Tag { kBackButton = 87001, kList = 87002 };

    static Ref<CLayerUpInfo> create() { return makeInitialized<CLayerUpInfo>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    struct FeaturedUnit {
        std::uint32_t unitId = 0;
        float bonus = 0;  // in hundredths of the figure shown
    };

    static FeaturedUnit readFeaturedUnit(Packet& packet);
    static Ref<Node> rowFor(const FeaturedUnit& featured);
    void SetPlayerInfo();

    std::vector<FeaturedUnit> m_featured;
};

}  // namespace kavo
