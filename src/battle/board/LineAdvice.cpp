/*
 * Works out what one card of each job is worth against the current enemy, then lets the line
 * tables pick the slots.
 */
#include "battle/board/LineAdvice.h"

#include "battle/board/CardBoard.h"
#include "battle/board/rules/BestLine.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/rules/CSkillSystem.h"

namespace kavo {
namespace {

PerJob<std::int64_t> damagePerCard(const Heroes& heroes, const BattleEnemy* enemy) {
    PerJob<std::int64_t> damage{};
    if (!enemy) return damage;
    for (const Hero& hero : heroes.all()) {
        // The job indexes a four-entry array, so one beyond it is skipped.
        if (hero.figure->job >= damage.size()) continue;
        damage[hero.figure->job] += g_pSkillSystem->GetDamage(hero.slot, heroes.party(), enemy, true).total();
    }
    return damage;
}

}  // namespace

std::vector<int> CalcMaxHurtbyAtk(CLayerCombat& screen, bool heal) {
    const CardHand& hand = screen.part<CardBoard>().hand();
    // A single heart is enough to win over any attacking line.
    if (const std::vector<int>& hearts = longestLineOf(hand, kCardHeart); heal && !hearts.empty()) return hearts;
    // Without an enemy all damages are zero, which yields an empty line.
    return strongestLine(hand, damagePerCard(screen.part<Heroes>(), screen.m_pCurEnemy));
}

}  // namespace kavo
