/*
 * Shows a number as one digit sprite, with five pulse sprites that shrink onto it in turn. Callers
 * use show to set the value and then popIn to animate it; the landing pulse starts the digit's
 * throb.
 */
#include "battle/board/PopCounter.h"

#include "actions/Actions.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {

Ref<Action> throb() {
    return act::repeatForever(act::sequence({act::scaleTo(0.3f, 1.2f), act::scaleTo(0.3f, 1)}));
}

void PopCounter::build(Node& parent, std::string prefix, Point position) {
    m_prefix = std::move(prefix);
    m_digit = addSprite(parent, picture(), {.at = position});
    for (Sprite*& pulse : m_pulses) pulse = addSprite(parent, picture(), {.at = position});
    hide();
}

std::string PopCounter::picture() const {
    return m_prefix + std::to_string(m_count) + ".png";
}

void PopCounter::show(int count) {
    m_digit->setVisible(true);
    // An unchanged value returns early, so a running throb isn't interrupted.
    if (std::exchange(m_count, count) == count) return;
    m_digit->setPicture(picture());
    m_digit->stopAllActions();
    m_digit->setScale(1);
}

void PopCounter::popIn() {
    constexpr float kSeconds = 0.25f;
    // The sixth pop takes the first pulse again, which is why its old actions are stopped below.
    Sprite& pulse = *m_pulses[m_nextPulse++ % m_pulses.size()];
    pulse.setPicture(picture());
    pulse.setVisible(true);
    pulse.setOpacity(0);
    pulse.setScale(2.5f);

    const auto land = [digit = m_digit] {
        // Several pulses may land on one digit, but only the first starts a throb.
        if (digit->numberOfRunningActions() == 0) digit->runAction(throb());
    };
    pulse.stopAllActions();
    pulse.runAction(
        act::sequence({act::spawn({act::fadeIn(kSeconds), act::scaleTo(kSeconds, 1)}), act::hide(), act::call(land)}));
}

void PopCounter::hide() {
    show(1);
    m_digit->setVisible(false);
    for (Sprite* pulse : m_pulses) pulse->setVisible(false);
}

}  // namespace kavo
