// What the rules remember from one action to the next, and the attribute totals that follow from it.
#pragma once

#include "battle/rules/Combatants.h"
#include "battle/rules/CriticalDice.h"
#include "battle/rules/SkillListener.h"
#include "battle/rules/SkillStates.h"

namespace kavo {

// The four heroes share one pool.
struct PartyLife {
    int hp = 0;
    int maxHp = 0;
};

inline constexpr int kEnemyCriticalRate = 5;

struct FightState {
    // What a slot's states add to an attribute, and the enemy's.
    Amount GetPlayerSkillSum(Attribute attribute, std::size_t slot, const Party& party, const BattleEnemy* enemy) const;
    Amount GetEnemySkillSum(Attribute attribute, const BattleEnemy& enemy, const Party& party) const;

    Amount heroTotal(Attribute attribute, std::size_t slot, const Party& party, const BattleEnemy* enemy) const;
    Amount partyTotal(Attribute attribute, const Party& party, const BattleEnemy* enemy) const;
    Amount enemyTotal(Attribute attribute, const BattleEnemy& enemy, const Party& party) const;

    std::array<SkillStates, kTeamSize> heroStates;
    SkillStates enemyStates;
    CriticalDice dice;

    // The battle screen's while it is bound, else stand-ins; never null.
    PartyLife* life = nullptr;
    SkillListener* listener = nullptr;

    bool partyLifeChanged = false;
    bool enemyLifeChanged = false;
    bool partyLostControl = false;
    bool enemyLostControl = false;
    bool enemyBlocked = false;
    bool ignoreDefence = false;
};

// The mark that a state of this kind shows, if any.
std::optional<StatusMark> markOf(SkillEffect effect);

}  // namespace kavo
