// The top of the main frame: who the player is, and their experience, stamina and money.
#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace kavo {

class Node;

class InfoBar {
public:
    enum Tag {
        kName = 12,
        kHeadIcon = 13,
        kStamina = 20,
        kLevel = 21,
        kStaminaCountdown = 22,
        kGoldLabel = 23,
        kCrystalLabel = 24,
        kExpCaption = 25,
        kStaminaCaption = 26,
        kCountdownCaption = 43,
        kAchievementPoints = 45,
        kExpBar = 46,
        kStaminaBar = 47,
    };

    explicit InfoBar(Node& frame) : m_frame(frame) {}
    // After the frame's layout has been loaded.
    void build();
    void update(float dt);

    void showProfile();
    void SetMoney(std::uint32_t gold, std::uint32_t crystals);
    void reSetMoney();
    void reSetVip();
    void ChangeHeadIcon(std::uint8_t icon);
    void ShowAchievePoint(std::uint32_t points);
    // Unless the player's figures are `fresh` from the server, first takes a second off the countdown.
    void RefreshStamina(bool fresh);
    void setVisible(bool visible);

private:
    void ShowStamina(std::uint32_t secondsToNext, std::uint32_t stamina);
    void showStaminaLabel(std::uint32_t stamina);
    void SetPercent(Tag bar, float fraction);

    Node& m_frame;
    WeakRef<Node> m_vipPicture;
    bool m_visible = true;
    bool m_countingDown = false;
    float m_sinceCount = 0;
};

}  // namespace kavo
