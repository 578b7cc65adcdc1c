// The city window's page about the player: standing, stock, shield switch, occupation time and bomb log.
#pragma once

#include "scene/Node.h"

namespace kavo {

struct MyDragonInfo;

class StatusPage : public Node {
public:
    enum Tag {
        kStanding = 4,
        kLowProtect = 5,
        kPrice = 6,
        kNote = 7,
        kQuickBuyButton = 10,
        kShieldOnButton = 11,
        kShieldOffButton = 12,
        kBombCount = 20,
        kSecondItemCount = 22,
        kBombLog = 100,
        kTimeLeft = 200,
    };

    static Ref<StatusPage> create() { return makeInitialized<StatusPage>(); }
    bool init();

    // What only a fight changes, and what bombs, purchases and the shield switch do.
    void setMyInfo(const MyDragonInfo& me);
    void refreshMyState(const MyDragonInfo& me);
    Point shieldButtonPosition();
    // Shows the button that switches the shield the other way.
    void refreshOpenBtn(bool shieldOn);

    void setOccupyTime(std::uint32_t occupiedSeconds);
    // The countdown runs on while the page is hidden.
    void update(float dt) override;

private:
    void bindButtons();
    void showLowProtect(const MyDragonInfo& me);
    void showBombLog(const MyDragonInfo& me);
    void setRemaindTime();

    Node* m_bar = nullptr;
    std::uint32_t m_nRemaindTime = 0;
    float m_fTickTime = 0;
};

}  // namespace kavo
