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
    m_pDamageTotalNumber = addAt(&layer(BattleLayer::Numbers), CNumber::create(Style::TotalDamage),
                                 {.at = GetScreenPos(370, 325, 24, 33)});
    m_pDamageTotalNumber->setVisible(false);
}

void DamageNumbers::resetTotal() {
    m_nDamageShownTotal = 0;
    m_nDamageNumberCount = 0;
}

void DamageNumbers::showDamageTotal(int total) {
    m_nDamageShownTotal = total;
    m_pDamageTotalNumber->setNumber(total);
    m_pDamageTotalNumber->setVisible(true);
    m_pDamageTotalNumber->setOpacity(0);
    m_pDamageTotalNumber->stopAllActions();
    m_pDamageTotalNumber->runAction(act::sequence({act::fadeIn(0.1f), act::fadeOut(2), act::hide()}));
}

void DamageNumbers::showOnEnemy(const DamageValue& damage) {
    const DamageValue::Hit sum = sumOfHits(damage);
    showHit(sum.normal, false, sum.normalCrit, m_nDamageNumberCount++, g_Player2EnmeyDamageNumberScreenPos);
    showHit(sum.magic, true, sum.magicCrit, m_nDamageNumberCount++, g_Player2EnmeyDamageNumberScreenPos);
    showDamageTotal(bounded(Amount{m_nDamageShownTotal} + sum.total()));
}

void DamageNumbers::showOnParty(const DamageValue& damage) {
    for (const DamageValue::Hit& hit : std::span(damage.hits).first(damage.count)) {
        showHit(hit.normal, false, hit.normalCrit, 0, g_Enemy2PlayerDamageNumberScreenPos);
        showHit(hit.magic, true, hit.magicCrit, 1, g_Enemy2PlayerDamageNumberScreenPos);
    }
}

void DamageNumbers::showHeal(int amount) {
    const Ref<CNumber> number = CNumber::create(Style::Heal);
    number->setNumber(amount);
    floatAway(layer(BattleLayer::Numbers), number, g_Enemy2PlayerDamageNumberScreenPos, 1);
}

void DamageNumbers::showHit(int amount, bool magic, bool critical, int turn, const FloatPath& path) {
    if (critical) screen().trigger_layerShake();

    const Style plain = magic ? Style::MagicDamage : Style::Damage;
    CNumber* number = addAt(&layer(BattleLayer::Numbers), CNumber::create(critical ? Style::CriticalDamage : plain),
                            {.at = path[0], .z = m_nDamageNumberZ++});
    number->setNumber(amount);
    number->setOpacity(0);
    number->runAction(act::sequence(
        {act::delay(kNumberInterval * static_cast<float>(turn)), popAndRise(path[1]), act::removeSelf()}));
}

}  // namespace kavo
