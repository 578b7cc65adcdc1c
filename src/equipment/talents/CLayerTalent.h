// The talent screen: spends the player's talent points one at a time, and offers to take them all back.
#pragma once

#include "equipment/talents/TalentMessages.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerTalent : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerTalent> create() { return makeInitialized<CLayerTalent>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void buildTalent(int talent);
    void declareGuide();
    void showModel();
    void RefreshPoint();
    void offerPoint(int talent, bool offered);
    void updateLobbyBadge() const;

    void addPoint(int talent);
    void askToReset();
    void onTalents(Packet& packet);
    void onPointAdded(Packet& packet);
    void onReset(Packet& packet);

    // Both run ahead of the player model while a point is on its way.
    TalentLevels m_levels{};
    std::uint32_t m_points = 0;
    bool m_levelsKnown = false;
    CEffect* m_pointEffect = nullptr;
};

}  // namespace kavo
