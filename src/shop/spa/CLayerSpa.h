// The spa ("wenquan", the hot spring): while the spring is open, three taps on the girl claim a bath that restores
// stamina; while it is closed, a countdown runs to the next opening at noon or at six. Crystals buy a finer spring.
#pragma once

#include <array>

#include "shop/spa/SpaMessages.h"
#include "ui/LayerDlg.h"

namespace kavo {

class MenuItem;
class Label;
class Sprite;

class CLayerSpa : public LayerDlg {
public:
    enum Tag {
        kReturnButton = 2502,
        kUpgradeButton = 2510,
        kClosedNotice = 2515,
        kFirstProgressWidget = 2520,
        kLastProgressWidget = 2526,
        kTitle = 5528,
    };

    // The opener hands it to `CSpaMgr`, which calls the handlers below.
    static Ref<CLayerSpa> create() { return makeInitialized<CLayerSpa>(); }
    bool init();

    // After the manager has taken a new state.
    void onSpaInfo();
    void onStart(const SpaBathReply& reply);
    void onUpdate(SpaUpgradeResult result);
    void setNextPeriod(float seconds) { nextPeriod = seconds; }

    Label* countdown() const { return m_countdown; }

    void update(float dt) override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;
    void onExit() override;

private:
    // The five words that the girl says, in their order of appearance.
    enum Words { kHello, kTapMe, kMore, kDontStop, kAah, kWordCount };

    void addEffects();
    void addTapAreas();
    void addCountdown();
    void startGuide();

    void refreshBg();
    void init_Particle();
    void RefreshProgress();
    void RefreshTouch2Progress();
    void showTapProgress(int taps);
    void onStartOver();
    void showWords(std::initializer_list<Words> shown);

    void onTouch1Click();
    void onTouch2Click();
    void onUpdateClick();

    float dogCooldown = 0;
    float girlCooldown = 0;
    float nextPeriod = 0;
    float pollTimer = 0;

    std::array<CEffect*, kWordCount> m_words{};
    CEffect* m_max = nullptr;
    CEffect* m_flash = nullptr;
    CEffect* m_claimed = nullptr;
    CEffect* m_restored = nullptr;
    CEffect* m_dog = nullptr;
    CEffect* m_girl = nullptr;
    CEffect* m_leftRipple = nullptr;
    CEffect* m_rightRipple = nullptr;
    MenuItem* m_dogArea = nullptr;
    MenuItem* m_girlArea = nullptr;
    Sprite* m_countdownPicture = nullptr;
    Label* m_countdown = nullptr;
    Node* m_particles = nullptr;
    bool m_flashFollowsBath = false;
};

}  // namespace kavo
