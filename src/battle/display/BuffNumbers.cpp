#include "battle/display/BuffNumbers.h"

#include "armature/CEffect.h"
#include "battle/display/BuffLook.h"
#include "battle/display/Gauges.h"
#include "battle/display/Motions.h"
#include "battle/fight/Heroes.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

// The path of the number that goes with an icon.
constexpr FloatPath above(const FloatPath& path) {
    return {path[0] + Point(0, 36), path[1] + Point(0, 36)};
}

constexpr FloatPath acrossHeroIcon(int slot) {
    return risingFrom(GetScreenPos(heroIconBox(slot)) - Point(0, 40));
}

// Life belongs to the whole party.
const FloatPath& stealPath(int slot, Attribute kind) {
    return kind == kHp ? g_TeamStealBuffGetScreenPos : g_PlayerStealBuffGetScreenPos.at(slot);
}

void floatIcon(Node& parent, const BuffLook& look, const FloatPath& path, float fadeSeconds = 1) {
    floatAway(parent, Sprite::createOrBlank(look.icon), path, fadeSeconds);
}

void floatNumber(Node& parent, const Ref<CNumber>& number, int value, const FloatPath& path) {
    number->setNumber(value);
    floatAway(parent, number, path, 2);
}

Ref<CNumber> gainNumber(const BuffLook& look, std::string_view suffix = {}) {
    return CNumber::create(look.plus, suffix, look.digits, TextAlignment::Center);
}

Ref<CNumber> lossNumber(const BuffLook& look) {
    return CNumber::create(look.minus, look.lossDigits, TextAlignment::Center);
}

}  // namespace

void BuffNumbers::build() {
    for (std::size_t kind = 0; kind < kBuffKinds; ++kind) {
        m_pBuffEffect[kind] = addGlowingEffect(screen(), kBuffLooks[kind].effect, g_LeaderMoveScreenPos, 20);
    }
    m_pBuffAPEffect = addGlowingEffect(screen(), "ap_add_eft", GetScreenPos(kActionPointBox), 21);

    for (const Hero& hero : part<Heroes>().all()) {
        const Point icon = GetScreenPos(heroIconBox(hero.slot));
        for (std::size_t kind = 0; kind < kBuffKinds; ++kind) {
            if (kBuffLooks[kind].headEffect.empty()) continue;
            m_pBuffHeroEffect[hero.slot][kind] = addGlowingEffect(screen(), kBuffLooks[kind].headEffect, icon, 22);
        }
        for (std::size_t kind = 0; kind < kAttributeCount; ++kind) {
            const Point place = kind == kHp ? g_PlayerHurtScreenPos : g_PlayerCombatScreenPos[hero.slot];
            m_pStealEffect[hero.slot][kind] = addGlowingEffect(screen(), lookOfAttribute(kind).effect, place, 20);
        }
    }
}

void BuffNumbers::showBuff(BuffType kind, int value) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kBuffKinds) return;

    const BuffLook& look = kBuffLooks[index];
    Node& numbers = layer(BattleLayer::Numbers);
    m_pBuffEffect[index]->showOnce();
    floatIcon(numbers, look, g_PlayerBuffGetScreenPos);

    if (kind == BuffType::ActionPoints) {
        floatNumber(numbers, gainNumber(look), value, risingFrom(GetScreenPos(kActionPointBox)));
        m_pBuffAPEffect->showOnce();
        return;
    }
    if (kind == BuffType::Life) floatNumber(numbers, gainNumber(look), value, above(g_PlayerBuffGetScreenPos));
    for (const Hero& hero : part<Heroes>().all()) {
        if (kind != BuffType::Life)
            floatNumber(numbers, gainNumber(look, look.percent), value, acrossHeroIcon(hero.slot));
        m_pBuffHeroEffect[hero.slot][index]->showOnce();
    }
}

void BuffNumbers::showSteal(int slot, const StatChanges& gains, bool withLoss) {
    for (std::size_t kind = 0; kind < kAttributeCount; ++kind) {
        if (gains[kind] > 0) showPlayerSteal(slot, static_cast<Attribute>(kind), gains[kind], withLoss);
    }
}

void BuffNumbers::showPlayerSteal(int slot, Attribute kind, int value, bool withLoss) {
    const BuffLook& look = lookOfAttribute(kind);
    Node& numbers = layer(BattleLayer::Numbers);
    floatIcon(numbers, look, stealPath(slot, kind));
    m_pStealEffect.at(slot)[kind]->showOnce();
    floatNumber(numbers, gainNumber(look), value, kind == kHp ? above(stealPath(slot, kind)) : acrossHeroIcon(slot));
    if (!withLoss) return;

    floatIcon(numbers, look, g_Player2EnmeyDamageNumberScreenPos, 2);
    floatNumber(numbers, lossNumber(look), value, above(g_Player2EnmeyDamageNumberScreenPos));
}

void BuffNumbers::showEnemySteal(const StealValue& losses) {
    for (std::size_t kind = 0; kind < kAttributeCount; ++kind) showEnemySteal(static_cast<Attribute>(kind), losses);
}

void BuffNumbers::showEnemySteal(Attribute kind, const StealValue& losses) {
    Amount sum = 0;
    for (const StatChanges& loss : losses) sum += loss[kind];
    if (sum <= 0) return;

    const BuffLook& look = lookOfAttribute(kind);
    Node& numbers = layer(BattleLayer::Numbers);
    const FloatPath overEnemy = above(g_Player2EnmeyDamageNumberScreenPos);
    floatIcon(numbers, look, g_Player2EnmeyDamageNumberScreenPos);
    floatNumber(numbers, gainNumber(look), bounded(sum), overEnemy);
    for (const Hero& hero : part<Heroes>().all()) {
        floatIcon(numbers, look, stealPath(hero.slot, kind));
        floatNumber(numbers, lossNumber(look), losses[hero.slot][kind],
                    kind == kHp ? overEnemy : acrossHeroIcon(hero.slot));
    }
}

}  // namespace kavo
