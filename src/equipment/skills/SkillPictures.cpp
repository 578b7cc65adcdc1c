/*
 * Maps skills to picture paths. The skill's own picture comes from the resource table, and the
 * effect's icon from the kind of effect, with the skill's own picture as the last resort. Only
 * skillPictureOrPlaceholder promises a path that is not empty.
 */
#include "equipment/skills/SkillPictures.h"

#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/SkillTables.h"
#include "ui/text/Format.h"

namespace kavo {

std::string skillPicture(std::uint32_t skillId) {
    const zhanhunziyuaninfo* resource = getSkillResource(skillId);
    // A missing row and a row without a name are treated alike: both give an empty path, which
    // callers test for.
    if (!resource || resource->name(0).empty()) return {};
    return formatText("skillpic/%s.png", resource->name(0));
}

std::string skillPictureOrPlaceholder(std::uint32_t skillId) {
    const std::string picture = skillPicture(skillId);
    return picture.empty() ? "knight/skilllearn/knight_learn_skill_icon_unkonw.png" : picture;
}

std::string skillEffectPicture(const SkillInfo& skill) {
    using enum SkillEffect;
    // These two tests rely on the order of SkillEffect: each family has to stay contiguous between
    // its first and last member. An effect inserted inside a range takes the shared icon without
    // reaching the switch.
    if (skill.effect >= StealHp && skill.effect <= StealMagicDefence) return "etc/knight_learn_skill_xiqu.png";
    if (skill.effect >= LastingMaxHpUp && skill.effect <= LastingMagicDefenceUp)
        return "etc/knight_learn_skill_fujia.png";
    switch (skill.effect) {
        case MaxHpUp: return "etc/knight_equipment_hp.png";
        case RecoveryUp: return "etc/knight_equipment_rehealth.png";
        case Heal: return "etc/knight_learn_skill_addhp.png";
        case AttackUp: return "etc/knight_equipment_atk.png";
        case MagicAttackUp: return "etc/knight_equipment_matk.png";
        case DefenceUp: return "etc/knight_equipment_def.png";
        case MagicDefenceUp: return "etc/knight_equipment_mdef.png";
        case NormalAttack: return "etc/knight_learn_skill_damage.png";
        case MagicAttack: return "etc/knight_learn_skill_mdamage.png";
        case Stun: return "etc/knight_learn_skill_xuanyun.png";
        case Immunity: return "etc/knight_learn_skill_momian.png";
        case Poison: return "etc/knight_learn_skill_zhongdu.png";
        case Burn: return "etc/knight_learn_skill_zhuoshao.png";
        case Cleanse: return "etc/knight_learn_skill_qusan.png";
        // This can still be empty, if the skill has no picture either, so callers have to check
        // before they set it.
        default: return skillPicture(skill.id);
    }
}

}  // namespace kavo
