// What the party collects: the loot that flies to the top bar, the gold counter and strip of icons there, and the
// counts of the view-item panel.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class LootDisplay : public BattleComponent {
public:
    explicit LootDisplay(CLayerCombat& screen);
    ~LootDisplay() override;
    void build() override;
    // The view-item panel, a node at (0, 0), calls this once to get the entries of the loot groups.
    void addEntriesTo(Node& panel);

    // Shows and counts the loot, then returns to the road.
    void callback_playerGetLootBegin(lootinfo loot);
    // Without `show`, the counter takes the amount when the flying gold arrives.
    void callback_playerGetMoney(int amount, bool show);
    // Raises the counter without its sparkle.
    void addGold(int amount);
    int gold() const;

private:
};

}  // namespace kavo
