// The gold mine: a tap starts a run, and another collects its gold once the countdown has ended.
#pragma once

#include "ui/LayerDlg.h"
#include "world/mining/MiningMessages.h"

namespace kavo {

class CLayerMining : public LayerDlg {
public:
    enum Tag { kReturnButton = 3504, kStartHint = 3505, kCountdown = 3507, kUpgradeButton = 3513, kCollectHint = 3515 };

    // The opener hands it to `CMiningMgr`, which calls the handlers below.
    static Ref<CLayerMining> create() { return makeInitialized<CLayerMining>(); }
    bool init();

    void onMiningInfo(std::uint32_t seconds);
    void onMiningBegin(MiningResult result, std::uint32_t seconds);
    void onMiningPick(MiningResult result, std::uint32_t gold);
    void onMiningUpdate(MiningResult result, std::uint32_t crystals);

    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void addEffects();
    void startGuide(Node* tapArea);
    void refreshBg();
    void init_Particle();
    void continueDigging(std::string_view completed);
    void celebrateGold();

    void onTouchClick();

    CEffect* m_miner = nullptr;
    CEffect* m_tapMe = nullptr;
    CEffect* m_finished = nullptr;
    CEffect* m_flash = nullptr;
    CEffect* m_gold = nullptr;
    CEffect* m_success = nullptr;
    Node* m_particles = nullptr;
    double m_remaining = 0;
    bool m_ready = false;  // the state is known and no countdown runs
};

}  // namespace kavo
