// The rules of every battle: which skills fire, what attacks and skills do, and how their states age. There is one
// for the whole run; each battle screen binds itself to it. Questions that need no state are in SkillQueries.h.
#pragma once

#include <memory>
#include <utility>

#include "battle/rules/FightState.h"
#include "battle/rules/SkillQueries.h"

namespace kavo {

class CSkillSystem {
public:
    CSkillSystem();
    CSkillSystem(const CSkillSystem&) = delete;
    CSkillSystem& operator=(const CSkillSystem&) = delete;

    void InitRandomList(int seed) { m_fight.dice.InitRandomList(seed); }

    // Starts a battle with no states. The rules change `life` in place and report to `listener` until `unbind`.
    void InitHp(PartyLife& life, SkillListener& listener);
    // Does nothing when another battle has been bound since.
    void unbind(const SkillListener& listener);

    // Whether the hero's passive skill, or the enemy's skill, fires now. One that answers a defeat ends its side's
    // states.
    bool IsSkillTrigger(const BattleHero* hero, int turn);
    bool IsEnemySkillTrigger(const BattleEnemy* enemy, int turn);

    // `ap` receives what the skill costs; it is left alone when the cast costs all action points.
    DamageValue DoSkill(int slot, const Party& party, BattleEnemy* enemy, int& ap, StealValue& changes, bool active);
    DamageValue DoSkill(BattleEnemy* enemy, const Party& party, StealValue& changes);

    // The heroes that take part in the line being confirmed, for the enemy's shield.
    void ClearBattleDetail() { m_details.clear(); }
    void SetAttackDetail(int slot, const Party& party);
    void InsertBattleDetail(AttackDetail detail) { m_details.push_back(std::move(detail)); }

    DamageValue DoAttackDamage(int slot, const Party& party, BattleEnemy* enemy, bool preview, int ap);
    DamageValue DoAttackDamage(BattleEnemy* enemy, const Party& party);
    // One plain hit, with no regard to shields or passive skills.
    DamageValue GetDamage(int slot, const Party& party, const BattleEnemy* enemy, bool preview);
    DamageValue GetDamage(const BattleEnemy* enemy, const Party& party, bool preview);
    int DoHpRecover(int healCards, const Party& party, const BattleEnemy* enemy) const;

    // The end of a round. Each returns the change of life from damage over time, which the caller applies.
    int UpdatePlayersState(const Party& party);
    int UpdateEnemyState(const BattleEnemy* enemy);

    void ClearPlayersState();
    void ClearEnemyState() { m_fight.enemyStates.clear(); }
    void EnemyDead();
    // After a won fight each hero loses its oldest timed state.
    void ClearSkillInfo();

    // Each of these answers true once after the change. `rounds` receives those of a stun, else 0.
    bool IsTeamHpMaxHpChanged() { return std::exchange(m_fight.partyLifeChanged, false); }
    bool IsEnemyHpMaxHpChanged() { return std::exchange(m_fight.enemyLifeChanged, false); }
    bool IsTeamLostControl(int& rounds);
    bool IsEnemyLostControl(int& rounds);

    // For the arrows beside a hero: 1 when the attribute is raised, -1 when it has been stolen, else 0.
    int slotTrend(int slot, Attribute attribute) const { return m_fight.heroStates.at(slot).trend(attribute); }
    bool IsSlotBKBAttackUp(int slot) const { return m_fight.heroStates.at(slot).find(SkillEffect::Immunity); }

private:
    bool passesTrigger(const SkillInfo& skill, int turn, std::optional<std::uint32_t> combo) const;
    void hideMarks(Side side);
    void dropFlagsWithoutState();
    const SkillInfo* findHeroState(SkillEffect effect) const;

    FightState m_fight;
    std::vector<AttackDetail> m_details;
    PartyLife m_unboundLife;
    SkillListener m_unboundListener;
};

extern std::unique_ptr<CSkillSystem> g_pSkillSystem;

}  // namespace kavo
