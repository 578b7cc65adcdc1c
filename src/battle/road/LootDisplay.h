// What the party collects: the loot that flies to the top bar, the gold counter and strip of icons there, and the
// counts of the view-item panel.
#pragma once

#include <array>

#include "battle/BattleComponent.h"
#include "battle/road/LootLook.h"

namespace kavo {

class CNumber;
class LootStrip;
class Sprite;

class LootDisplay : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    // The view-item panel, a node at (0, 0), calls this once to get the entries of the loot groups.
    void addEntriesTo(Node& panel) { panel.addChild(m_entries); }

    // Shows and counts the loot, then returns to the road.
    void callback_playerGetLootBegin(lootinfo loot);
    // Without `show`, the counter takes the amount when the flying gold arrives.
    void callback_playerGetMoney(int amount, bool show);
    // Raises the counter without its sparkle.
    void addGold(int amount);
    int gold() const;
    CEffect& goldEffect() const { return *m_pGoldEffect; }

private:
    void buildTopBar();
    void buildEntry(LootGroup group);
    // The picture hovers, then `onFlight` sends it on its way.
    void present(std::string_view picture, std::function<void()> onFlight);
    void flyGold();
    void flyItem(const LootLook& look, int count);
    void callback_playerGetLoot(Point destination, std::function<void()> onArrival);
    void callback_playerGetLootTips(const std::string& icon);
    void addToGroup(LootGroup group, int count);
    void callback_playerGetLootEnd();

    CNumber* m_pGoldNumber = nullptr;
    CEffect* m_pGoldEffect = nullptr;
    int m_pendingGold = 0;
    LootStrip* m_pLootStrip = nullptr;
    CEffect* m_pLootStripEffect = nullptr;

    Sprite* m_picture = nullptr;
    Sprite* m_banner = nullptr;

    Ref<Node> m_entries = Node::create();
    std::array<Node*, kLootGroups> m_pLootEntry{};
    std::array<CNumber*, kLootGroups> m_pLootEntryCount{};
};

}  // namespace kavo
