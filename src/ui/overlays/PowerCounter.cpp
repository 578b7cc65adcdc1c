/*
 * Counts a number up or down on one reused panel of digit sprites. All values are worked out in
 * advance; a repeating timer then shows them one by one, and after the last the number pulses and
 * the panel removes itself.
 */
#include "ui/overlays/PowerCounter.h"

#include <algorithm>
#include <cstdlib>

#include "actions/Actions.h"
#include "core/CSingleton.h"
#include "ui/Modal.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

constexpr int kStepCount = 20;
// Enough for the longest case: a distance of 39 has a step of 1, so 39 values and the closing one
// take 40 passes.
constexpr int kMaxSteps = 41;
constexpr float kStepSeconds = 0.03f;
constexpr Size kDigitSize{27, 35};

// One panel for the whole run, put on whichever scene runs when the power changes.
struct PowerPanel {
    Ref<PowerCounter> panel;
};

}  // namespace

std::vector<int> powerCountSteps(int from, int to) {
    // In 64 bits, since the difference of two ints may not fit an int. From 100 to 145 the
    // distance is 45 and the step 2: the list runs 100, 102 and so on to 144, then 145.
    const std::int64_t distance = std::int64_t{to} - from;
    std::vector<int> values;
    if (std::abs(distance) <= kStepCount) {
        const int way = distance < 0 ? -1 : 1;
        for (int value = from; value != to; value += way) values.push_back(value);
        values.push_back(to);
        return values;
    }
    // A step that lands on the new value is shown, and the new value once more when the next would pass it.
    const std::int64_t step = distance / kStepCount;
    std::int64_t last = from;
    values.push_back(from);
    for (int i = 0; i < kMaxSteps; ++i) {
        last += step;
        if (step > 0 ? last > to : last < to) {
            values.push_back(to);
            break;
        }
        values.push_back(static_cast<int>(last));
    }
    return values;
}

void PowerCounter::show(int from, int to) {
    Node* scene = runningScene();
    if (!scene) return;
    Ref<PowerCounter>& panel = CSingleton<PowerPanel>::getMe()->panel;
    if (!panel) panel = makeInitialized<PowerCounter>();
    if (!panel) return;
    // The panel may still be counting or waiting to remove itself, and a leftover action would
    // disturb the new count. The reference in PowerPanel keeps it alive while it has no parent.
    panel->stopAllActions();
    panel->removeFromParent();
    addAt(scene, panel, {.at = {240, 437}});
    panel->m_number->setScale(1);
    panel->count(from, to);
}

bool PowerCounter::init() {
    if (!setPicture("etc/battle_addatk.png")) return false;
    m_number = addAt(this, Node::create(), {.at = {227, 32}, .z = 10, .tag = 10, .anchor = kAnchorCenter});
    m_number->setContentSize({kDigitSize.width * static_cast<float>(m_digits.size()), kDigitSize.height});
    for (int i = 0; i < std::ssize(m_digits); ++i) {
        m_digits[i] = addSprite(m_number, {}, corner(kDigitSize.width * static_cast<float>(i), 0, 1, i));
    }
    return true;
}

void PowerCounter::count(int from, int to) {
    m_values = powerCountSteps(from, to);
    m_next = 0;
    // Shows the first value at once; the timer brings the second one after the first interval.
    zdlIncreaseTick();
    runAction(act::repeatForever(act::after(kStepSeconds, [this] { zdlIncreaseTick(); })));
}

void PowerCounter::zdlIncreaseTick() {
    if (m_next < m_values.size()) {
        showValue(m_values[m_next++]);
        return;
    }
    // Ends the repeating timer, which would otherwise come back here on each tick and start the
    // closing again.
    stopAllActions();
    runAction(act::sequence({act::delay(1), act::removeSelf()}));
    m_number->runAction(act::thereAndBack(act::scaleBy(0.3f, 1.5f)));
}

void PowerCounter::showValue(int value) {
    // A negative value shows as 0. An int has at most ten digits, so the ten sprites suffice.
    const std::string digits = std::to_string(std::max(value, 0));
    for (std::size_t i = 0; i < m_digits.size(); ++i) {
        m_digits[i]->setVisible(i < digits.size());
        if (i < digits.size()) m_digits[i]->setPicture(formatText("etc/battle_addatk_%c.png", digits[i]));
    }
    // The anchor is the centre, so fitting the width to the digits in use keeps the number
    // centred: three digits take 81 points.
    m_number->setContentSize({kDigitSize.width * static_cast<float>(digits.size()), kDigitSize.height});
}

}  // namespace kavo
