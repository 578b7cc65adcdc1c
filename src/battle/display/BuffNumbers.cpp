/*
 * Floats icons and numbers and plays glowing effects when the party gains something or when an
 * attribute passes between a hero and the enemy. All nodes are made hidden while building, effects
 * on the screen and floaters on the numbers layer, and the show methods only restart them, so a
 * second showing of the same slot and kind replaces the first. Pictures come from the look table,
 * which buffs index directly and steals reach through their attribute. Building must come first,
 * since the show methods use the stored pointers without a null check.
 */
#include "battle/display/BuffNumbers.h"

#include "armature/CEffect.h"
#include "battle/display/BuffLook.h"
#include "battle/display/Gauges.h"
#include "battle/display/Motions.h"
#include "battle/fight/Heroes.h"
#include "render/Sprite.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// The path of the number that goes with an icon.
constexpr FloatPath above(const FloatPath& path) {
    // Both ends move up by the same 36, so the number keeps pace with its icon: a path from y 100
    // to 180 becomes 136 to 216.
    return {path[0] + Point(0, 36), path[1] + Point(0, 36)};
}

constexpr FloatPath acrossHeroIcon(int slot) {
    return risingFrom(GetScreenPos(heroIconBox(slot)) - Point(0, 40));
}

// Life belongs to the whole party.
const FloatPath& stealPath(int slot, Attribute kind) {
    // Only `kHp` takes the party's path. Any other attribute takes the slot's own path, and the
    // checked `at` throws on a slot out of range.
    return kind == kHp ? g_TeamStealBuffGetScreenPos : g_PlayerStealBuffGetScreenPos.at(slot);
}

// The number is set before the float starts, so its first frame already shows the new value.
void floatNumber(CNumber& number, int value, const FloatPath& path) {
    number.setNumber(value);
    floatAgain(number, path, 2);
}

// An empty suffix leaves out the percent picture, as steals need because they show plain amounts.
Ref<CNumber> gainNumber(const BuffLook& look, std::string_view suffix = {}) {
    return CNumber::create(look.plus, suffix, look.digits, TextAlignment::Center);
}

// The caller passes a positive amount, and the minus picture supplies the sign. Attributes never
// map to the look of action points, whose minus picture is empty.
Ref<CNumber> lossNumber(const BuffLook& look) {
    return CNumber::create(look.minus, look.lossDigits, TextAlignment::Center);
}

// The placement stays at its default because the path given at each showing decides where the node
// appears.
template <typename T>
T* addHiddenFloater(Node& parent, const Ref<T>& node) {
    T* added = addAt(&parent, node, {});
    added->setVisible(false);
    return added;
}

}  // namespace

// The heroes must be known by now: their effects are made only for occupied slots, while the
// floaters are made for every slot.
void BuffNumbers::build() {
    for (std::size_t kind = 0; kind < kBuffKinds; ++kind) {
        m_pBuffEffect[kind] = addGlowingEffect(screen(), kBuffLooks[kind].effect, g_LeaderMoveScreenPos, 20);
    }
    m_pBuffAPEffect = addGlowingEffect(screen(), "ap_add_eft", GetScreenPos(kActionPointBox), 21);

    for (const Hero& hero : part<Heroes>().all()) {
        const Point icon = GetScreenPos(heroIconBox(hero.slot));
        for (std::size_t kind = 0; kind < kBuffKinds; ++kind) {
            // Action points have no head effect, so their entry stays null. `showBuff` returns
            // before it would reach that entry.
            if (kBuffLooks[kind].headEffect.empty()) continue;
            m_pBuffHeroEffect[hero.slot][kind] = addGlowingEffect(screen(), kBuffLooks[kind].headEffect, icon, 22);
        }
        for (std::size_t kind = 0; kind < kAttributeCount; ++kind) {
            // Life glows at the one place of the party, the other attributes at the hero's own
            // place.
            const Point place = kind == kHp ? g_PlayerHurtScreenPos : g_PlayerCombatScreenPos[hero.slot];
            m_pStealEffect[hero.slot][kind] = addGlowingEffect(screen(), lookOfAttribute(kind).effect, place, 20);
        }
    }
    buildFloaters();
}

void BuffNumbers::buildFloaters() {
    Node& numbers = layer(BattleLayer::Numbers);
    for (std::size_t kind = 0; kind < kBuffKinds; ++kind) {
        const BuffLook& look = kBuffLooks[kind];
        m_pBuffIcon[kind] = addHiddenFloater(numbers, Sprite::createOrBlank(look.icon));
        // Life and action points belong to the party, so they fill only entry 0 and leave the
        // other slots null. `showBuff` has to make the same distinction when it picks a number.
        const bool perHero = kind != static_cast<std::size_t>(BuffType::ActionPoints) &&
                             kind != static_cast<std::size_t>(BuffType::Life);
        for (std::size_t slot = 0; slot < (perHero ? kTeamSize : 1); ++slot) {
            m_pBuffNumber[kind][slot] = addHiddenFloater(numbers, gainNumber(look, perHero ? look.percent : ""));
        }
    }
    // Gains and losses have separate nodes because one steal can show both at the same time.
    for (std::size_t slot = 0; slot < kTeamSize; ++slot) {
        for (std::size_t kind = 0; kind < kAttributeCount; ++kind) {
            const BuffLook& look = lookOfAttribute(kind);
            m_pStealGainIcon[slot][kind] = addHiddenFloater(numbers, Sprite::createOrBlank(look.icon));
            m_pStealLossIcon[slot][kind] = addHiddenFloater(numbers, Sprite::createOrBlank(look.icon));
            m_pStealGainNumber[slot][kind] = addHiddenFloater(numbers, gainNumber(look));
            m_pStealLossNumber[slot][kind] = addHiddenFloater(numbers, lossNumber(look));
        }
    }
}

void BuffNumbers::showBuff(BuffType kind, int value) {
    const auto index = static_cast<std::size_t>(kind);
    // A negative kind becomes a huge index in the cast, so this one test refuses it too.
    if (index >= kBuffKinds) return;

    m_pBuffEffect[index]->showOnce();
    floatAgain(*m_pBuffIcon[index], g_PlayerBuffGetScreenPos, 1);

    if (kind == BuffType::ActionPoints) {
        floatNumber(*m_pBuffNumber[index][0], value, risingFrom(GetScreenPos(kActionPointBox)));
        m_pBuffAPEffect->showOnce();
        return;
    }
    // Life floats one number above the shared icon, then plays the head effect of each hero.
    // Attack and defence float a number at each hero instead.
    if (kind == BuffType::Life) floatNumber(*m_pBuffNumber[index][0], value, above(g_PlayerBuffGetScreenPos));
    for (const Hero& hero : part<Heroes>().all()) {
        if (kind != BuffType::Life) floatNumber(*m_pBuffNumber[index][hero.slot], value, acrossHeroIcon(hero.slot));
        m_pBuffHeroEffect[hero.slot][index]->showOnce();
    }
}

void BuffNumbers::showSteal(int slot, const StatChanges& gains, bool withLoss) {
    for (std::size_t kind = 0; kind < kAttributeCount; ++kind) {
        // Attributes with no gain, or a negative one, are skipped, so their floaters are left as
        // they were.
        if (gains[kind] > 0) showPlayerSteal(slot, static_cast<Attribute>(kind), gains[kind], withLoss);
    }
}

void BuffNumbers::showPlayerSteal(int slot, Attribute kind, int value, bool withLoss) {
    // The checked `at` throws on a bad slot, which the plain indexing further down would not
    // notice.
    floatAgain(*m_pStealGainIcon.at(slot)[kind], stealPath(slot, kind), 1);
    m_pStealEffect.at(slot)[kind]->showOnce();
    floatNumber(*m_pStealGainNumber[slot][kind], value,
                kind == kHp ? above(stealPath(slot, kind)) : acrossHeroIcon(slot));
    if (!withLoss) return;

    // The same value appears over the enemy as a loss, on the nodes of the hero's slot.
    floatAgain(*m_pStealLossIcon[slot][kind], g_Player2EnmeyDamageNumberScreenPos, 2);
    floatNumber(*m_pStealLossNumber[slot][kind], value, above(g_Player2EnmeyDamageNumberScreenPos));
}

void BuffNumbers::showEnemySteal(const StealValue& losses) {
    for (std::size_t kind = 0; kind < kAttributeCount; ++kind) showEnemySteal(static_cast<Attribute>(kind), losses);
}

void BuffNumbers::showEnemySteal(Attribute kind, const StealValue& losses) {
    // The losses of all slots are added as `Amount` and bounded only for display. With losses of
    // 30, 0 and 20 the enemy's gain reads 50, and a sum of 0 shows nothing.
    Amount sum = 0;
    for (const StatChanges& loss : losses) sum += loss[kind];
    if (sum <= 0) return;

    const FloatPath overEnemy = above(g_Player2EnmeyDamageNumberScreenPos);
    // The enemy has no nodes of its own and borrows the gain nodes of slot 0, so it takes over a
    // gain of the same kind that is still floating there.
    floatAgain(*m_pStealGainIcon[0][kind], g_Player2EnmeyDamageNumberScreenPos, 1);
    floatNumber(*m_pStealGainNumber[0][kind], bounded(sum), overEnemy);
    for (const Hero& hero : part<Heroes>().all()) {
        floatAgain(*m_pStealLossIcon[hero.slot][kind], stealPath(hero.slot, kind), 1);
        floatNumber(*m_pStealLossNumber[hero.slot][kind], losses[hero.slot][kind],
                    kind == kHp ? overEnemy : acrossHeroIcon(hero.slot));
    }
}

}  // namespace kavo
