// The ordinary attacks of heroes and enemies. Nothing here takes life; the screen does that as the hits land.
#pragma once

#include "battle/rules/FightState.h"

namespace kavo {

// One hit for each of the hero's cards on the line, shaped by its passive skill. The enemy must be unshielded.
DamageValue heroAttack(FightState& fight, std::size_t slot, const Party& party, const BattleEnemy& enemy, bool preview,
                       int actionPoints);
// A single hit with no regard to passive skills or shields.
DamageValue plainHeroAttack(FightState& fight, std::size_t slot, const Party& party, const BattleEnemy& enemy,
                            bool preview);
// Tries the attack described by `details` on the enemy's shield.
void attackShield(FightState& fight, BattleEnemy& enemy, const std::vector<AttackDetail>& details);

// Also raises a broken shield again.
DamageValue enemyAttack(FightState& fight, BattleEnemy& enemy, const Party& party);
DamageValue plainEnemyAttack(FightState& fight, const BattleEnemy& enemy, const Party& party, bool preview);

}  // namespace kavo
