// The party on the screen: the heroes' figures with their effect sets, their head icons and their result figures.
#pragma once

#include <array>
#include <vector>

#include "battle/BattleComponent.h"

namespace kavo {

class CAvtEffect;
class CAvtPlayer;

// The box of a hero's head icon.
constexpr Rect heroIconBox(int slot) {
    return {99 + 95 * slot, 417, 96, 103};
}

// One filled slot of the team.
struct Hero {
    int slot = 0;
    CAvtPlayer* figure = nullptr;
    CAvtEffect* effects = nullptr;
    CAvtPlayer* resultFigure = nullptr;  // hidden until the result panel shows it
    Node* icon = nullptr;
};

class Heroes : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // In slot order, without the empty slots. No pointer in them is null.
    const std::vector<Hero>& all() const { return m_heroes; }
    // Null for an empty slot, and for a figure that is no hero's.
    const Hero* inSlot(int slot) const;
    const Hero* find(const CAnim& figure) const;
    // The first hero, who stands for the party on the road.
    CAvtPlayer& leader() const { return *m_pLeader; }
    // The party as the rules take it, and as the targets of an attack.
    const Party& party() const { return m_party; }
    std::vector<CAvatar*> asTargets() const;

    bool check_AllPlayerIdle() const;
    // The fought enemy too.
    bool check_AllIdle() const;

    // Everyone but the leader.
    void showCompanions(bool shown);
    void playIdle();
    void playLose();
    // Winds everyone up, as the first card of a line does.
    void makeReady();
    void fadeOutIcons();

    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

private:
    void init_Player();
    void addHero(int slot, const ObjectUnitInfo& unit);

    std::vector<Hero> m_heroes;
    Party m_party{};
    CAvtPlayer* m_pLeader = nullptr;
};

}  // namespace kavo
