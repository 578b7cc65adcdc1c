#include "social/pvp/ArenaNumbers.h"

#include "actions/Actions.h"
#include "battle/display/BuffLook.h"
#include "battle/display/Motions.h"
#include "battle/rules/Amount.h"
#include "social/pvp/ArenaTeam.h"
#include "ui/ILayer.h"
#include "ui/text/Format.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

using Style = CNumber::Style;

constexpr int kDamageZ = 130;
constexpr int kBuffZ = 220;
constexpr float kNumberInterval = 0.12f;

constexpr std::string_view kBuffIconNames[kAttributeCount]{"hp", "recover", "atk", "atk", "def", "def"};

CNumber* addNumber(ILayer& screen, Style style, int z) {
    CNumber* number = screen.addChild(CNumber::create(style), z);
    number->setVisible(false);
    return number;
}

void ready(CNumber& number, Amount value, Point place) {
    number.stopAllActions();
    number.setNumber(bounded(value));
    number.setPosition(place);
    number.setOpacity(0);
}

void floatChange(ILayer& screen, std::size_t attribute, Amount change, Point place) {
    const BuffLook& look = lookOfAttribute(attribute);
    const bool gain = change > 0;
    if (gain) screen.playEffect(look.effect, {.at = place, .z = kBuffZ});

    const Ref<Sprite> icon = Sprite::createOrBlank(
        formatText(gain ? "combat/buff_%s.png" : "combat/buff_jian_%s.png", kBuffIconNames[attribute]));
    icon->setZOrder(kBuffZ);
    floatAway(screen, icon, risingFrom(place), 1);

    const Ref<CNumber> number = gain ? CNumber::create(look.plus, look.digits, TextAlignment::Left)
                                     : CNumber::create(look.minus, look.lossDigits, TextAlignment::Left);
    number->setNumber(bounded(std::abs(change)));
    number->setZOrder(kBuffZ);
    floatAway(screen, number, risingFrom(place + Point(36, 0)), 2);
}

}  // namespace

ArenaNumbers::ArenaNumbers(ILayer& screen)
    : m_screen(screen),
      m_normalPair{addNumber(screen, Style::Damage, kDamageZ), addNumber(screen, Style::MagicDamage, kDamageZ + 1)},
      m_criticalPair{addNumber(screen, Style::CriticalDamage, kDamageZ),
                     addNumber(screen, Style::CriticalDamage, kDamageZ + 1)},
      m_total(addNumber(screen, Style::TotalDamage, kDamageZ + 2)) {}

void ArenaNumbers::prepare(const ArenaData& step, std::size_t targetRow) {
    const Point place(rowPosition(step.targetSide(), 0).x, 520 - 98 * static_cast<float>(targetRow));
    m_critical = step.critical;
    ready(*current()[0], step.damage1, place);
    ready(*current()[1], step.damage2, place);
    ready(*m_total, Amount{step.damage1} + step.damage2, place - Point(0, 30));
}

void ArenaNumbers::showDamage() {
    if (m_total->getNumber() == 0) return;
    float delay = 0;
    for (CNumber* number : current()) {
        number->setVisible(true);
        number->runAction(act::sequence({act::delay(delay), popAndRise(risingFrom(number->getPosition())[1])}));
        delay += kNumberInterval;
    }
    m_total->setVisible(true);
    m_total->runAction(act::sequence({act::delay(delay), act::fadeIn(0.15f), act::fadeOut(0.8f)}));
}

void ArenaNumbers::clear() {
    for (CNumber* number : {current()[0], current()[1], m_total}) ready(*number, 0, number->getPosition());
}

void ArenaNumbers::showPlayerBuffer(const ArenaData::Buffs& changes, Point place) {
    m_screen.runAction(act::after(1, [&screen = m_screen, changes, place] {
        for (std::size_t attribute = 0; attribute < changes.size(); ++attribute) {
            if (changes[attribute] != 0) floatChange(screen, attribute, changes[attribute], place);
        }
    }));
}

}  // namespace kavo
