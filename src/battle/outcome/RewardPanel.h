// The scrolling list of what a win has brought, with the buttons that close the battle or climb the tower.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class ScrollView;
struct BattleRewards;

class RewardPanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void layOut(const BattleRewards& rewards);
    bool isEmpty() const { return m_nRewardCellCount == 0; }
    // Slides in. Its buttons appear when it has arrived.
    void show();

    bool takesTouches() const { return m_buttons->isShown(); }
    void touch(Point point, TouchPhase phase);

private:
    // Returns the new cell's position.
    Point addCell();
    void addPicture(std::string_view picture);
    void addAmount(std::string_view picture, int amount, float numberRise = 0);
    void addUnit(std::uint32_t unitId, std::uint32_t exp);
    void addFragment(std::uint32_t fragmentId);
    void fitList();

    Node* m_panel = nullptr;
    ScrollView* m_list = nullptr;
    Node* m_cells = nullptr;
    int m_nRewardCellCount = 0;

    Node* m_buttons = nullptr;
    Node* m_close = nullptr;
    Node* m_nextFloor = nullptr;  // only in the tower
};

}  // namespace kavo
