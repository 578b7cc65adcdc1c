#include "battle/rules/SkillStates.h"

#include <algorithm>

namespace kavo {
namespace {

constexpr std::uint8_t kVictim = 1;

}  // namespace

Amount skillAmount(const SkillInfo& skill, Amount base) {
    return skill.isPercent ? percentOf(base, skill.value) : bounded(skill.value);
}

const SkillInfo* SkillStates::find(SkillEffect effect) const {
    const auto found = std::ranges::find(m_states, effect, &SkillInfo::effect);
    return found == m_states.end() ? nullptr : &*found;
}

bool SkillStates::isImmuneTo(SkillEffect effect) const {
    return find(SkillEffect::Immunity) || (isDamageOverTime(effect) && find(SkillEffect::Cleanse));
}

void SkillStates::addAsVictim(const SkillInfo& skill) {
    m_states.emplace_back(skill).stealSide = kVictim;
}

SkillStates::Merge SkillStates::merge(const SkillInfo& skill) {
    const auto state = std::ranges::find(m_states, skill.effect, &SkillInfo::effect);
    if (state == m_states.end()) return Merge::NoSuchState;
    if (skill.value <= state->value) return Merge::Kept;
    state->value = skill.value;
    state->duration = skill.duration;
    state->isPercent = skill.isPercent;
    return Merge::Strengthened;
}

void SkillStates::removeAll(bool (*matches)(SkillEffect)) {
    std::erase_if(m_states, [matches](const SkillInfo& state) { return matches(state.effect); });
}

void SkillStates::removeFirstTimed() {
    const auto timed = std::ranges::find_if_not(m_states, isLasting, &SkillInfo::effect);
    if (timed != m_states.end()) m_states.erase(timed);
}

Amount SkillStates::age(Amount life, const std::function<void(SkillEffect)>& onExpiry) {
    Amount damage = 0;
    for (auto state = m_states.begin(); state != m_states.end();) {
        if (isDamageOverTime(state->effect) && state->duration != 0) damage += skillAmount(*state, life);
        if (state->duration > 1) {
            --state->duration;
            ++state;
        } else {
            onExpiry(state->effect);
            state = m_states.erase(state);
        }
    }
    return damage;
}

Amount SkillStates::sum(Attribute attribute, Amount own, const std::function<Amount(const SkillInfo&)>& stolen) const {
    Amount total = 0;
    for (const SkillInfo& state : m_states) {
        if (raisedAttribute(state.effect) == attribute) {
            total += skillAmount(state, own);
        } else if (stolenAttribute(state.effect) == attribute) {
            total += state.stealSide == kVictim ? -skillAmount(state, own) : stolen(state);
        }
    }
    return total;
}

// The first state that concerns the attribute decides, except that a steal of recovery yields to any later one.
int SkillStates::trend(Attribute attribute) const {
    int trend = 0;
    for (const SkillInfo& state : m_states) {
        if (raisedAttribute(state.effect) == attribute) return 1;
        if (stolenAttribute(state.effect) != attribute) continue;
        trend = state.stealSide == kVictim ? -1 : 1;
        if (attribute != kRecovery) break;
    }
    return trend;
}

}  // namespace kavo
