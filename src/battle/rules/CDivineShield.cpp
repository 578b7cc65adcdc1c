/*
 * Keeps a shield as a queue of layers read from a table, of which only the front one can be
 * attacked. An attack that meets its condition lowers its count by one, and at zero the layer goes
 * and the next moves up. With no layers left every attack fails the test.
 */
#include "battle/rules/CDivineShield.h"

#include <algorithm>

namespace kavo {
namespace {

bool isHeroId(std::uint32_t subject) {
    // Ids from 10001 to 49999 are heroes; other subjects are read as jobs.
    return subject > 10000 && subject <= 49999;
}

bool IsConditionByJob(const ShieldDetail& layer, const std::vector<AttackDetail>& details) {
    const AttackDetail& last = details.back();
    const auto sameJob = [&last](const AttackDetail& detail) { return detail.job == last.job; };
    const auto fits = [&last](const conditioninfo& condition) {
        // All attackers must share one job, but only the last one's skill level counts; a
        // condition of level 0 accepts any level.
        return condition.subject == last.job && (condition.level == 0 || condition.level == last.skillLevel);
    };
    return std::ranges::all_of(details, sameJob) && std::ranges::any_of(layer.conditions, fits);
}

bool IsConditionByUnit(const ShieldDetail& layer, const std::vector<AttackDetail>& details) {
    return std::ranges::any_of(details, [&layer](const AttackDetail& detail) {
        // One attacker named by a condition is enough, whoever else takes part.
        return std::ranges::count(layer.conditions, detail.unitId, &conditioninfo::subject) > 0;
    });
}

}  // namespace

CDivineShield::CDivineShield(std::uint32_t id) : m_id(id) {
    ParseShield();
}

void CDivineShield::ResetShield() {
    // ParseShield appends, so leftover layers would otherwise stay in front of the new ones.
    m_layers.clear();
    ParseShield();
}

void CDivineShield::ParseShield() {
    const newjingshenlichang* definition = getJingshenlichangByid(m_id);
    if (!definition) return;
    for (const ShieldLayerInfo& layer : definition->layers) {
        // A layer starting at 0 would drop to -1 and miss the test for zero, blocking those behind
        // it.
        if (layer.count == 0) continue;
        // The first condition decides the kind for the whole layer; one without conditions counts
        // as ByJob and can't be met.
        const bool byHero = !layer.conditions.empty() && isHeroId(layer.conditions.front().subject);
        m_layers.push_back({byHero ? ShieldDetail::Kind::ByHero : ShieldDetail::Kind::ByJob,
                            static_cast<std::int32_t>(layer.count), layer.conditions, layer.text, layer.name});
    }
}

bool CDivineShield::IsCondition(const std::vector<AttackDetail>& details) {
    if (m_layers.empty() || details.empty()) return false;
    ShieldDetail& layer = m_layers.front();
    const auto test = layer.kind == ShieldDetail::Kind::ByJob ? IsConditionByJob : IsConditionByUnit;
    if (!test(layer, details)) return false;
    // The count comes from a downloaded table, so the lowest one wraps round rather than overflowing.
    layer.count = static_cast<std::int32_t>(static_cast<std::uint32_t>(layer.count) - 1);
    // May erase the front layer, so the reference to it must not be used afterwards.
    UpdateShieldState();
    return true;
}

void CDivineShield::UpdateShieldState() {
    if (m_layers.front().count == 0) m_layers.erase(m_layers.begin());
}

}  // namespace kavo
