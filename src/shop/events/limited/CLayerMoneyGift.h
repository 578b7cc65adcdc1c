// The spending event: rewards for the crystals spent while it runs.
#pragma once

#include <vector>

#include "shop/events/ActivityPanel.h"
#include "shop/events/SecondTicker.h"

namespace kavo {

class Label;
struct ConsumeRewardInfo;

class CLayerMoneyGift : public ActivityPanel {
public:
    enum Tag { kRewardList = 4, kSpentLabel = 5 };

    static Ref<CLayerMoneyGift> create() { return makeInitialized<CLayerMoneyGift>(); }
    bool init();

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void refreshList();
    Ref<Node> makeCard(const ConsumeRewardInfo& step, int index);
    void onProgress(Packet& packet);
    void onClaimed(Packet& packet);

    // Stays 0 until a complete progress reply has arrived.
    std::uint32_t m_spent = 0;
    // Copied from g_pGameInfo in init, then counted down here.
    std::uint32_t m_secondsLeft = 0;
    SecondTicker m_ticker;
    // Labels on the cards now in the list, not owned here. refreshList renews them together with
    // the cards.
    std::vector<Label*> m_countdowns;
};

}  // namespace kavo
