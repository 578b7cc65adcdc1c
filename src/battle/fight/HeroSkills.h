// The heroes' skills: when the passive ones fire, what a skill does to the fight, and how it is played.
#pragma once

#include "battle/fight/Damage.h"

namespace kavo {

struct Hero;

class HeroSkills : public BattleComponent {
public:
    using BattleComponent::BattleComponent;

    // Tests the passive skills on a confirmed line. Those that need an animation wait for the attack to end.
    void testOnLine(LineTypes line, int turn);
    bool isPending() const { return m_bPlayerSkillPending; }
    // Plays the skills that are waiting.
    void trigger_playerSkillActive();
    // Fires and plays the passive skills of that trigger type; false when none fires.
    bool fire(int trigger);
    // The movements and the cut-in alone. In the opening battle every hero takes part.
    void play_playerSkill();

    // The hero has an active skill that can be paid for and has uses left.
    bool canCast(const Hero& hero) const;
    void cast(const Hero& hero);

    void onAvatarEvent(CAvatar& figure, unsigned event, int index) override;

private:
    // Lets the rules carry out the skill; `cost` receives what it costs.
    DamageValue carryOut(const Hero& hero, bool active, int& cost);
    void resolveAtOnce(const Hero& hero);
    void trigger_playerSkill();
    void refresh_enemyLifeBar_Magic(const Hero& hero);
    void delayStunnedEnemy();
    void endCutIn();

    HeroRecords m_SkillDamageRecord{};
    bool m_bPlayerSkillPending = false;
};

}  // namespace kavo
