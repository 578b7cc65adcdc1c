// The timed skill effects ("states") that one hero or the enemy carries, oldest first. A state is a copy of its
// skill whose `duration` counts the rounds that it has left.
#pragma once

#include <functional>
#include <vector>

#include "battle/rules/Amount.h"
#include "battle/rules/SkillEffectKinds.h"

namespace kavo {

// The skill's value, or that percentage of `base`.
Amount skillAmount(const SkillInfo& skill, Amount base);

class SkillStates {
public:
    enum class Merge { NoSuchState, Kept, Strengthened };

    const SkillInfo* find(SkillEffect effect) const;
    bool isImmuneTo(SkillEffect effect) const;

    void add(const SkillInfo& skill) { m_states.push_back(skill); }
    // Adds the side of a steal that loses the attribute.
    void addAsVictim(const SkillInfo& skill);
    // A state of the skill's kind takes the skill's strength and duration when those are the stronger.
    Merge merge(const SkillInfo& skill);

    void clear() { m_states.clear(); }
    void removeAll(bool (*matches)(SkillEffect));
    void removeFirstTimed();

    // Ends a round: tells of each state that runs out, and returns the damage over time. Percentages are of `life`.
    Amount age(Amount life, const std::function<void(SkillEffect)>& onExpiry);

    // What the states add to an attribute. Raises and losses go by `own`; `stolen` values a steal from the other side.
    Amount sum(Attribute attribute, Amount own, const std::function<Amount(const SkillInfo&)>& stolen) const;
    // 1 when the attribute is raised, -1 when it has been stolen, else 0.
    int trend(Attribute attribute) const;

private:
    std::vector<SkillInfo> m_states;
};

}  // namespace kavo
