// The race to be the strongest: the three leaders on a podium, with what their places earn.
#pragma once

#include "shop/events/EventMessages.h"
#include "shop/events/races/RacePanel.h"

namespace kavo {

class CLayerKing : public RacePanel {
public:
    // Those of the first place. Each further place has the next figure button, and the next three of the others.
    enum Tag { kGoldReward = 5, kCrystalReward, kUnitCount, kName = 14, kLevel, kRankValue, kFigureButton = 26 };
    static constexpr int kDays = 23;

    static Ref<CLayerKing> create() { return makeInitialized<CLayerKing>(); }
    CLayerKing() : RacePanel(kDays) {}
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void fillPodium();
    void showPlayer(int place);
    void showReward(int place);

    std::vector<playerinfo> m_players;
    std::vector<CAnim*> m_figures;
    Node* m_badges = nullptr;
};

}  // namespace kavo
