/*
 * Shows a step's damage and its attribute changes in nodes that are made once, in the constructor,
 * and used again for later steps. prepare loads the damage into transparent numbers, showDamage
 * runs them when the blow lands, and clear sets them to 0 so that a following showDamage does
 * nothing. Attribute changes take their own path: showPlayerBuffer waits a second, then
 * floatChange restarts the nodes kept for that side, row and attribute. prepare also sets
 * m_critical, which decides the pair of numbers that showDamage and clear work on.
 */
#include "social/pvp/ArenaNumbers.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/display/BuffLook.h"
#include "battle/display/Motions.h"
#include "battle/rules/Amount.h"
#include "render/Sprite.h"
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

// Indexed by attribute. Neighbours may share a picture: attributes 2 and 3 both load
// combat/buff_atk.png for a gain and combat/buff_jian_atk.png for a loss.
constexpr std::string_view kBuffIconNames[kAttributeCount]{"hp", "recover", "atk", "atk", "def", "def"};

CNumber* addNumber(ILayer& screen, Style style, int z) {
    CNumber* number = screen.addChild(CNumber::create(style), z);
    number->setVisible(false);
    return number;
}

// A readied number is hidden by its opacity, so showDamage can make it visible while its delay
// still runs. Stopping the actions first keeps those of the previous step from running on with the
// new value.
void ready(CNumber& number, Amount value, Point place) {
    number.stopAllActions();
    number.setNumber(bounded(value));
    number.setPosition(place);
    number.setOpacity(0);
}

// Starts the node again from the path's start, whatever it was doing: it drifts for two seconds and fades meanwhile.
void rise(Node& node, const FloatPath& path, float fadeSeconds) {
    node.stopAllActions();
    node.setPosition(path[0]);
    // An earlier run leaves the node faded out and hidden, so both are undone here.
    node.setOpacity(255);
    node.setVisible(true);
    node.runAction(act::sequence({act::moveTo(2, path[1]), act::hide()}));
    node.runAction(act::fadeOut(fadeSeconds));
}

Node* addHiddenFloat(ILayer& screen, const Ref<Node>& node) {
    node->setVisible(false);
    return screen.addChild(node, kBuffZ);
}

}  // namespace

ArenaNumbers::ArenaNumbers(ILayer& screen)
    : m_screen(screen),
      m_normalPair{addNumber(screen, Style::Damage, kDamageZ), addNumber(screen, Style::MagicDamage, kDamageZ + 1)},
      m_criticalPair{addNumber(screen, Style::CriticalDamage, kDamageZ),
                     addNumber(screen, Style::CriticalDamage, kDamageZ + 1)},
      m_total(addNumber(screen, Style::TotalDamage, kDamageZ + 2)) {
    for (const ArenaSide side : kArenaSides) {
        for (std::size_t row = 0; row < kTeamSize; ++row) {
            for (std::size_t attribute = 0; attribute < kAttributeCount; ++attribute) {
                m_buffFloats[side][row][attribute] = makeFloat(screen, attribute, rowPosition(side, row));
            }
        }
    }
}

void ArenaNumbers::prepare(const ArenaData& step, std::size_t targetRow) {
    // Row 0 gives a y of 520 and row 3 gives 520 - 294 = 226, a little above the figures at 480
    // and 180.
    const Point place(rowPosition(step.targetSide(), 0).x, 520 - 98 * static_cast<float>(targetRow));
    // Has to be set before current() is called, which picks the pair by it.
    m_critical = step.critical;
    ready(*current()[0], step.damage1, place);
    ready(*current()[1], step.damage2, place);
    ready(*m_total, Amount{step.damage1} + step.damage2, place - Point(0, 30));
}

void ArenaNumbers::showDamage() {
    // The total is also 0 after clear, which keeps the closing attack of all figures from showing
    // old damage.
    if (m_total->getNumber() == 0) return;
    // The two numbers start after 0 and 0.12 seconds, the total after 0.24.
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

void ArenaNumbers::showPlayerBuffer(const ArenaData::Buffs& changes, ArenaSide side, std::size_t row) {
    // The changes are captured by value: the step they come from is a local of CLayerArena::Play
    // and is gone when the second is over.
    m_screen.runAction(act::after(1, [this, changes, side, row] {
        for (std::size_t attribute = 0; attribute < changes.size(); ++attribute) {
            if (changes[attribute] != 0) floatChange(side, row, attribute, changes[attribute]);
        }
    }));
}

// The effect gets its place here, while icons and numbers are placed anew by each call of rise.
ArenaNumbers::BuffFloat ArenaNumbers::makeFloat(ILayer& screen, std::size_t attribute, Point row) {
    const BuffLook& look = lookOfAttribute(attribute);
    const auto icon = [&](const char* format) {
        return addHiddenFloat(screen, Sprite::createOrBlank(formatText(format, kBuffIconNames[attribute])));
    };
    const auto number = [&](std::string_view sign, std::string_view digits) {
        return static_cast<CNumber*>(addHiddenFloat(screen, CNumber::create(sign, digits, TextAlignment::Left)));
    };
    return {.gainIcon = icon("combat/buff_%s.png"),
            .lossIcon = icon("combat/buff_jian_%s.png"),
            .gainNumber = number(look.plus, look.digits),
            .lossNumber = number(look.minus, look.lossDigits),
            .effect = screen.addEffect(look.effect, {.at = row, .z = kBuffZ})};
}

// A change of -120 floats the loss icon and the loss number with 120 in it; the sign belongs to
// the number widget. Only a gain plays the effect. A second change of the same attribute in the
// same row cuts off one that is still floating.
void ArenaNumbers::floatChange(ArenaSide side, std::size_t row, std::size_t attribute, std::int32_t change) const {
    const BuffFloat& floats = m_buffFloats.at(side).at(row).at(attribute);
    const Point start = rowPosition(side, row);
    const bool gain = change > 0;
    if (gain) {
        floats.effect->setVisible(true);
        floats.effect->play();
    }
    rise(*(gain ? floats.gainIcon : floats.lossIcon), risingFrom(start), 1);
    CNumber& number = *(gain ? floats.gainNumber : floats.lossNumber);
    // Converted before the sign is dropped, so that the negation happens in Amount and not in 32
    // bits.
    number.setNumber(bounded(std::abs(Amount{change})));
    rise(number, risingFrom(start + Point(36, 0)), 2);
}

void ArenaNumbers::onEffectComplete(const CAnim* anim) const {
    for (const auto& side : m_buffFloats) {
        for (const RowFloats& row : side) {
            for (const BuffFloat& floats : row) {
                // Effects are told apart by address, so the end of an animation that is not one of
                // them changes nothing here.
                if (floats.effect == anim) floats.effect->setVisible(false);
            }
        }
    }
}

}  // namespace kavo
