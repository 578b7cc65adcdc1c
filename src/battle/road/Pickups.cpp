/*
 * Applies what the party walks into: a buff adds action points, life or a bonus for all heroes,
 * and a trap deals damage. Healing and traps both measure their effect as a share of
 * m_nPartyHPBase, so the present life does not alter the amount.
 */
#include "battle/road/Pickups.h"

#include "battle/display/BuffNumbers.h"
#include "battle/display/Gauges.h"
#include "battle/display/LifeBars.h"
#include "battle/fight/Damage.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtAction.h"
#include "battle/figures/CAvtBuff.h"
#include "battle/figures/CAvtPlayer.h"
#include "ui/auto_play_audio.h"

namespace kavo {
namespace {

// A base of 1200 at 15 percent gives 180. The product is formed as an Amount because it can
// outgrow an int.
int shareOfStartingLife(const BattleState& state, Amount percent) {
    return truncated(static_cast<float>(Amount{state.m_nPartyHPBase} * bounded(percent)) / 100);
}

// The member pointer lets one loop serve attack and defence. Values add up over several buffs.
void raiseBonus(CLayerCombat& screen, int BattleHero::*bonus, int value) {
    for (const Hero& hero : screen.part<Heroes>().all()) {
        hero.figure->*bonus = bounded(Amount{hero.figure->*bonus} + value);
    }
}

}  // namespace

void callback_playerCatchBuff(CLayerCombat& screen, CAvtBuff& buff) {
    const int value = bounded(buff.info.value);
    // Life is left to healParty, which shows the points healed instead of the percentage.
    if (buff.info.type != BuffType::Life) screen.part<BuffNumbers>().showBuff(buff.info.type, value);
    switch (buff.info.type) {
        case BuffType::ActionPoints:
            screen.part<Gauges>().addActionPoints(value);
            playSound("music/buffget_ap.mp3");
            break;
        case BuffType::Life: healParty(screen, value); break;
        case BuffType::Attack:
            raiseBonus(screen, &BattleHero::attackBonus, value);
            playSound("music/buffget_atk.mp3");
            break;
        case BuffType::Defence:
            raiseBonus(screen, &BattleHero::defenceBonus, value);
            playSound("music/buffget_def.mp3");
            break;
    }
    buff.playTouch();
}

void healParty(CLayerCombat& screen, Amount percent) {
    // A dead party gets no life, number or sound; healing does not revive it.
    if (screen.state().m_bPartyDead) return;
    const int amount = shareOfStartingLife(screen.state(), percent);
    screen.part<BuffNumbers>().showBuff(BuffType::Life, amount);
    screen.part<LifeBars>().refresh_playerLifeBar(amount, false);
    playSound("music/buffget_recover.mp3");
}

void springTrap(CLayerCombat& screen, CAvtAction& tile) {
    const bool isMagic = tile.info.kind == TileKind::MagicTrap;
    const int base = shareOfStartingLife(screen.state(), tile.info.value);
    // The avoidance rate at index 1 is for magic, at 0 for normal damage. A base of 200 at a rate
    // of 0.25 leaves 150; a rate above 1 would turn the damage negative, so it stops at 0.
    DamageValue::Hit hit;
    (isMagic ? hit.magic : hit.normal) = std::max(0, scaled(base, 1 - g_fPlayerAvoidDamageRate[isMagic ? 1 : 0]));
    tile.playTriggerEffect();
    screen.part<Damage>().hurtParty(DamageValue::single(hit));
}

}  // namespace kavo
