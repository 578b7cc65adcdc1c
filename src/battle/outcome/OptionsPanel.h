// The panels that hold a running battle: the options with the collected loot and the way out, and the party's death.
#pragma once

#include <array>
#include <vector>

#include "battle/BattleComponent.h"
#include "battle/outcome/LeaveDialog.h"

namespace kavo {

enum class DeathReason { ActionPoints, Life, Time };

class Sprite;

class OptionsPanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void trigger_optionButtonTouched(Point point, TouchPhase phase);
    void touchOpenPanel(Point point, TouchPhase phase);

    // Greys the options button out for the rest of the battle, and closes every panel.
    void disable();
    void closePanels();
    // Starts the death sequence, unless it has run before.
    void trigger_deadUIShow(DeathReason reason);

private:
    void buildOptions(Node& parent);
    void buildViewItem(Node& parent);
    void touchOptions(Point point, TouchPhase phase);
    void touchViewItem(Point point, TouchPhase phase);
    void touchQuit(Point point, TouchPhase phase);
    void trigger_Touched(Point point);

    Node* m_optionsButton = nullptr;
    Node* m_disabledButton = nullptr;

    Node* m_options = nullptr;
    Node* m_viewItemButton = nullptr;
    Node* m_leaveButton = nullptr;
    Node* m_backButton = nullptr;

    Node* m_viewItem = nullptr;
    Node* m_viewItemConfirm = nullptr;
    std::vector<int> m_nTapHistory;  // the card slots tapped while that panel was open; -1 for a miss

    LeaveDialog m_quit;
    Node* m_quitCancel = nullptr;
    LeaveDialog m_death;
    // One picture for each reason of a death; only that of the death shown is visible.
    Node* m_deathBanner = nullptr;
    std::array<Sprite*, 3> m_bannerPictures{};
};

}  // namespace kavo
