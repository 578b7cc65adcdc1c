/*
 * Looks up a beast's table rows and works out its picture paths, the fill of its bar and the value
 * of its skill, answering with an empty string or 0 where a needed row or picture is missing.
 */
#include "equipment/beasts/BeastRules.h"

#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/SkillTables.h"
#include "equipment/skills/SkillPictures.h"
#include "ui/text/Format.h"

namespace kavo {

std::string beastPicture(const Summmon& beast, BeastPicture kind) {
    const zhanhunziyuaninfo* resource = getGFResource(beast.templateId);
    if (!resource) return {};
    const std::string& name = resource->name(static_cast<std::size_t>(kind));
    return name.empty() ? name : formatText("gficons/%s.png", name);
}

float beastExpShare(const Summmon& beast) {
    constexpr std::uint8_t kFirstFullLevel = 11;
    const SummonInfo* row = GetSummon(beast);
    // Entry 0 of both types is 0, so level 0 would divide by it. Otherwise, type 0 at level 2 with
    // 1440 experience gives 1440 / 1920 = 0.75.
    if (!row || beast.level == 0) return 0;
    if (beast.level >= kFirstFullLevel) return 1;
    return static_cast<float>(beast.exp) / static_cast<float>(g_ExpSummon[row->type][beast.level]);
}

std::int64_t beastSkillValue(const SkillInfo& skill, std::uint8_t level) {
    // Level 1 has the plain value: 100 with a growth of 15 becomes 130 at level 3.
    return skill.value + std::int64_t{level - 1} * skill.growth;
}

std::string beastSkillIcon(const SkillInfo& skill) {
    using enum SkillEffect;
    const bool hasIcon = skill.effect >= MaxHpUp && skill.effect <= MagicAttack && skill.effect != FixedDamage;
    return hasIcon ? skillEffectPicture(skill) : std::string();
}

}  // namespace kavo
