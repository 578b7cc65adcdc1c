/*
 * Looks up skills and summon beasts and builds the skill text shown to the player.
 * GetSkillDescriptionById finds the row, lets describe fill in its numbers according to the
 * effect, and then shortens the result.
 */
#include "core/data/tables/SkillTables.h"

#include "core/data/TextConversion.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "ui/text/Format.h"

namespace kavo {

namespace {

// Applied after the numbers are filled in, since they can lengthen the text. The stored field
// holds up to 200 bytes, so even an unformatted text can exceed this.
constexpr std::size_t kMaxDescriptionSize = 199;

std::string describe(const SkillInfo& skill) {
    using enum SkillEffect;
    // Compares enum values, so the order of SkillEffect matters: AttackUp to MagicDefenceUp covers
    // 3 to 6, and an effect inserted between them would join the group.
    const auto within = [&](SkillEffect first, SkillEffect last) {
        return skill.effect >= first && skill.effect <= last;
    };
    const auto is = [&](auto... effects) { return ((skill.effect == effects) || ...); };

    if (is(MaxHpUp, Heal, NormalAttack, MagicAttack, StealHp) || within(AnimatedDamage, PartyHpBonus) ||
        within(LastingMaxHpUp, LastingMagicDefenceUp)) {
        return formatText(skill.description, skill.value);
    }
    if (is(RecoveryUp, Stun, Poison, Burn) || within(AttackUp, MagicDefenceUp) ||
        within(StealRecovery, StealMagicDefence)) {
        return formatText(skill.description, skill.value, skill.duration);
    }
    // Here the duration is the first and only argument, unlike in the group above, where it
    // follows the value.
    if (is(Immunity)) return formatText(skill.description, skill.duration);
    // Other effects, such as FixedDamage (7) or Sleep (10), get their text back unformatted.
    return skill.description;
}

}  // namespace

const SkillInfo* GetSkillById(int id) {
    return g_tables.skill(id);
}

std::string GetSkillDescriptionById(int id) {
    const SkillInfo* skill = GetSkillById(id);
    // Cut between characters, so that a label never gets half of one.
    return skill ? std::string(utf8Prefix(describe(*skill), kMaxDescriptionSize)) : std::string();
}

const SummonInfo* GetSummon(int id) {
    // The table has no published file, so callers must expect null.
    return findRow(g_vsummoninfo, &SummonInfo::id, id);
}

}  // namespace kavo
