/*
 * Shows damage, healing and the running total with numbers made once while building. An attack on
 * the enemy is condensed to two numbers per record, which queue behind those of earlier records,
 * while hits on the party are shown one by one. The total and the queue carry on from call to
 * call, so `resetTotal` has to come before each new attack of the party.
 */
#include "battle/display/DamageNumbers.h"

#include "actions/Actions.h"
#include "battle/display/Motions.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

using Style = CNumber::Style;

// Between the numbers of one attack.
constexpr float kNumberInterval = 0.12f;

DamageValue::Hit sumOfHits(const DamageValue& damage) {
    DamageValue::Hit sum;
    // Only the first `count` entries are valid. Hits of 10 and 15, the second critical, give a sum
    // of 25 that counts as critical.
    for (const DamageValue::Hit& hit : std::span(damage.hits).first(damage.count)) {
        sum.normal += hit.normal;
        sum.magic += hit.magic;
        sum.normalCrit |= hit.normalCrit;
        sum.magicCrit |= hit.magicCrit;
    }
    return sum;
}

}  // namespace

void DamageNumbers::build() {
    Node& numbers = layer(BattleLayer::Numbers);
    // The order must follow `Kind`, which indexes the numbers. Both kinds of critical hit share
    // one style.
    constexpr std::array<Style, kKinds> kStyles{Style::Damage, Style::CriticalDamage, Style::MagicDamage,
                                                Style::CriticalDamage};
    for (auto& hits : m_pDamageNumber) {
        for (NumbersOfHit& kinds : hits) {
            for (int kind = 0; kind < kKinds; ++kind) {
                kinds[kind] = addAt(&numbers, CNumber::create(kStyles[kind]), {});
                kinds[kind]->setVisible(false);
            }
        }
    }
    m_pHealNumber = addAt(&numbers, CNumber::create(Style::Heal), {});
    m_pHealNumber->setVisible(false);
    m_pDamageTotalNumber = addAt(&numbers, CNumber::create(Style::TotalDamage), {.at = GetScreenPos(370, 325, 24, 33)});
    m_pDamageTotalNumber->setVisible(false);
}

void DamageNumbers::resetTotal() {
    m_nDamageShownTotal = 0;
    m_nDamageNumberCount = 0;
}

void DamageNumbers::showDamageTotal(int total) {
    // This replaces the running total rather than adding to it. The preview of a line also comes
    // through here, so its value stays until `resetTotal`.
    m_nDamageShownTotal = total;
    m_pDamageTotalNumber->setNumber(total);
    m_pDamageTotalNumber->setVisible(true);
    m_pDamageTotalNumber->setOpacity(0);
    // Without this, the fade of the previous total could hide the new one early.
    m_pDamageTotalNumber->stopAllActions();
    m_pDamageTotalNumber->runAction(act::sequence({act::fadeIn(0.1f), act::fadeOut(2), act::hide()}));
}

void DamageNumbers::showOnEnemy(int entry, const DamageValue& damage) {
    const DamageValue::Hit sum = sumOfHits(damage);
    const FloatPath& path = g_Player2EnmeyDamageNumberScreenPos;
    // Each record takes two turns. The first record's numbers wait 0 and 0.12 seconds, the
    // second's 0.24 and 0.36.
    showHit(entry, 0, sum.normal, false, sum.normalCrit, m_nDamageNumberCount++, path);
    showHit(entry, 0, sum.magic, true, sum.magicCrit, m_nDamageNumberCount++, path);
    showDamageTotal(bounded(Amount{m_nDamageShownTotal} + sum.total()));
}

void DamageNumbers::showOnParty(const DamageValue& damage) {
    const FloatPath& path = g_Enemy2PlayerDamageNumberScreenPos;
    for (int i = 0; i < damage.count; ++i) {
        const DamageValue::Hit& hit = damage.hits[i];
        // The turns do not grow with the hits: every normal number starts at once and every magic
        // number 0.12 seconds later.
        showHit(kPartyEntry, i, hit.normal, false, hit.normalCrit, 0, path);
        showHit(kPartyEntry, i, hit.magic, true, hit.magicCrit, 1, path);
    }
}

void DamageNumbers::showHeal(int amount) {
    m_pHealNumber->setNumber(amount);
    floatAgain(*m_pHealNumber, g_Enemy2PlayerDamageNumberScreenPos, 1);
}

void DamageNumbers::showHit(int entry, int hit, int amount, bool magic, bool critical, int turn,
                            const FloatPath& path) {
    // The shake starts with the call, even when the number itself still waits for its turn.
    if (critical) screen().trigger_layerShake();

    const Kind kind = magic ? (critical ? kMagicCritical : kMagic) : (critical ? kNormalCritical : kNormal);
    // Asking for the same entry, hit and kind again takes over a number that may still be flying,
    // so its whole state is reset below.
    CNumber& number = *m_pDamageNumber.at(entry).at(hit)[kind];
    number.stopAllActions();
    number.setNumber(amount);
    number.setPosition(path[0]);
    number.setScale(1);
    number.setOpacity(0);
    number.setVisible(true);
    // A later number lies over the earlier ones. `restartOrder` keeps this from growing without
    // end.
    number.setZOrder(m_nDamageNumberZ++);
    // The number is visible but fully transparent during the delay, so it waits unseen.
    number.runAction(
        act::sequence({act::delay(kNumberInterval * static_cast<float>(turn)), popAndRise(path[1]), act::hide()}));
}

}  // namespace kavo
