// What the fought enemy does: its attack and its skill.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class EnemyActions : public BattleComponent {
public:
    using BattleComponent::BattleComponent;

    void callback_enemyAttack();
    // An attack whose damage is given.
    void strike(const DamageValue& damage);
    // Uses the skill at once, outside an attack.
    void castSkill();
    // The count of attacks starts again with the next enemy.
    void forgetAttacks() { m_nEnemyAttackCount = 0; }

    // The attacks that the boss has made without its shield, which decide the stars.
    int bossAttackCount() const { return m_nBossAttackCount; }

    void onAvatarEvent(CAvatar& figure, unsigned event, int index) override;

private:
    void testSkill();
    void resolveAtOnce();
    void trigger_enemySkill();
    void trigger_enemySkillActive();
    void play_enemySkill();

    int m_nEnemyAttackCount = 0;
    int m_nBossAttackCount = 0;
    std::optional<DamageValue> m_pendingSkill;  // resolved, and waiting for the attack to end
};

}  // namespace kavo
