// The dialog in which the player types a gift code, and sees what the server has given for it.
#pragma once

#include "shop/rewards/ShownReward.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class EditBox;

class CLayerCDKey : public LayerDlg, public DlgBase {
public:
    static Ref<CLayerCDKey> create() { return makeInitialized<CLayerCDKey>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void buildForm();
    void buildRewardPanel();
    void takeRewards(const std::vector<ShownReward>& rewards);
    void triggerReward(bool shown) { m_rewardPanel->setVisible(shown); }

    void onExchange() const;
    void onRewardOk() { triggerReward(false); }

    EditBox* m_codeBox = nullptr;
    Node* m_rewardPanel = nullptr;
    Node* m_slots = nullptr;
};

}  // namespace kavo
