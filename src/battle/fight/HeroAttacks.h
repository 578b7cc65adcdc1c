// The party's ordinary attack, from the confirmed card line to its last hit.
#pragma once

#include "battle/fight/Damage.h"

namespace kavo {

struct Hero;

class HeroAttacks : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // Pays for the confirmed line, tests the passive skills, and sends the heroes on it against the enemy. The
    // heroes' ready levels and combos must still be those of the line.
    void attackWithLine(LineTypes line);
    // Everyone attacks with the records given to `Damage::aimAtEnemy`; for the staged battles.
    void attackAll();

    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;
    void onAvatarEvent(CAvatar& figure, unsigned event, int index) override;

private:
    void attack(const Hero& hero);
    void showHeal(int amount);
    void onAttackEnd();

    CEffect* m_pPartyHealEffect = nullptr;
    bool m_bHealOnlyAttack = false;
};

}  // namespace kavo
