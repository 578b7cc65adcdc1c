// A hero: its figure, together with what the rules know of it.
#pragma once

#include "battle/figures/CAvatar.h"
#include "battle/rules/Combatants.h"

namespace kavo {

class Node;

class CAvtPlayer : public CAvatar, public BattleHero {
public:
    static Ref<CAvtPlayer> create(std::uint32_t unitId, float scale = 1);
    ~CAvtPlayer() override;

    // Keeps a copy of the record and takes its job and level.
    void setUnit(const ObjectUnitInfo& record);

    // Leaving level 0 plays the first ready movement, at whose end the screen calls `playReady(readyLevel)`.
    void setReadyLevel(unsigned newLevel);

    // Puts the name above the figure's head, where it follows the figure's place and depth. Needs the screen.
    void createLabelNick(std::string_view nick);
    Node* nickLabel() const { return m_nickLabel.get(); }

    using CAvatar::setPosition;
    void setPosition(Point position) override;
    void setZOrder(int z) override;

private:
    WeakRef<Node> m_nickLabel;
};

}  // namespace kavo
