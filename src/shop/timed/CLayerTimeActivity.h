// One timed activity: its stage with the boss, figures, description, drops and the stars earned, the way into its
// battle, and the best players who have cleared it.
#pragma once

#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerTimeActivity : public LayerDlg, public DlgBase {
public:
    enum Tag { kBackButton = 3, kDrops = 4, kEnterButton = 5 };

    static Ref<CLayerTimeActivity> create() { return makeInitialized<CLayerTimeActivity>(); }
    bool init();

    // Fills the screen for activity 0 to 4.
    void RefreshUI(int index);
    std::uint32_t mapId() const { return m_mapId; }

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void addFigures(const struct Mapdiaoluounit& stage);
    void onEnterClick();
    void onRecordsClick() const;

    std::uint32_t m_mapId = 0;
};

// A battle refused with code 1 to 6 is explained by its own tip.
void explainTimedBattleRefusal(std::uint8_t code);

}  // namespace kavo
