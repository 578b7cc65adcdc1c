/*
 * Holds a fixed table of armature names and answers whether a given name is in it. Armature::init
 * asks this for an outermost armature and stores the opposite answer as its interpolation flag.
 * Each bone reads that flag in its constructor and hands it to its tween, so a listed name turns
 * interpolation off for the whole armature. A nested armature is not looked up and starts with the
 * flag on, whatever the armature around it uses. To turn it off for a single bone, the bone's own
 * name must contain "_notween".
 */
#include "armature/skeleton/NoTweenArmatures.h"

#include <algorithm>

namespace kavo::VORA::VOArmature {
namespace {

// clang-format off
constexpr std::string_view notweenarmature[] = {
    "s_archerattack_eft_normal", "s_archerhurt_eft_normal", "s_bigswordattack_eft_normal", "s_bigswordhurt_eft_normal",
    "s_dartattack_eft_normal", "s_darthurt_eft_normal", "s_duanjattack_eft_normal", "s_duanjhurt_eft_normal",
    "s_fahunattack_eft_normal", "s_fahunhurt_eft_normal", "s_fashiattack_eft_normal", "s_fashihurt_eft_normal",
    "s_fsxattack_eft_normal", "s_fsxhurt_eft_normal", "s_gongnuattack_eft_normal", "s_gongnuhurt_eft_normal",
    "s_gunnerattack_eft_normal", "s_gunnerhurt_eft_normal", "s_norarcherhurt_eft_normal", "s_norarcherready_eft_normal",
    "s_norbigswordhurt_eft_normal", "s_norbigswordready_eft_normal", "s_nordarthurt_eft_normal",
    "s_nordartready_eft_normal", "s_norduanjhurt_eft_normal", "s_norduanjready_eft_normal", "s_norfahunhurt_eft_normal",
    "s_norfahunready_eft_normal", "s_norfashihurt_eft_normal", "s_norfashiready_eft_normal", "s_norfsxhurt_eft_normal",
    "s_norfsxready_eft_normal", "s_norgongnuhurt_eft_normal", "s_norgongnuready_eft_normal",
    "s_norgunnerhurt_eft_normal", "s_norgunnerready_eft_normal", "s_norshieldswordhurt_eft_normal",
    "s_norshieldswordready_eft_normal", "s_norswordshieldhurt_eft_normal", "s_norswordshieldready_eft_normal",
    "s_nortwodaohurt_eft_normal", "s_nortwodaoready_eft_normal", "s_shieldswordattack_eft_normal",
    "s_shieldswordhurt_eft_normal", "s_swordshieldattack_eft_normal", "s_swordshieldhurt_eft_normal",
    "s_twodaoattack_eft_normal", "s_twodaohurt_eft_normal", "skill_90001_b1_normal", "skill_90005_b1_normal",
    "skill_90009_b1_normal", "skill_90009_c1_normal", "skill_90013_b1_normal", "skill_90017_b1_normal",
    "skill_90029_b1_normal", "skill_90033_b1_normal", "skill_90045_b1_normal", "skill_90046_b1_normal",
    "skill_90046_b2_normal", "skill_90046_b3_normal", "skill_90046_b4_normal", "skill_90046_b5_normal",
    "skill_90047_b1_normal", "skill_90048_b1_normal", "skill_90049_b1_normal", "skill_90049_b2_normal",
    "skill_90049_b3_normal", "skill_90049_b4_normal", "skill_90049_b5_normal", "skill_90050_b1_normal",
    "skill_90050_b2_normal", "skill_90050_b3_normal", "skill_90050_b4_normal", "skill_90050_b5_normal",
    "skill_90051_b1_normal", "skill_90051_b2_normal", "skill_90051_b3_normal", "skill_90051_b4_normal",
    "skill_90051_b5_normal", "skill_90052_b1_normal", "skill_90052_b2_normal", "skill_90052_b3_normal",
    "skill_90052_b4_normal", "skill_90052_b5_normal", "skill_90082_b1_normal", "skill_90082_b2_normal",
    "skill_90082_b3_normal", "skill_90082_b4_normal", "skill_90082_b5_normal", "skill_90083_b1_normal",
    "skill_90083_b2_normal", "skill_90083_b3_normal", "skill_90083_b4_normal", "skill_90083_b5_normal",
    "skill_90084_b1_normal", "skill_90084_b2_normal", "skill_90084_b3_normal", "skill_90084_b4_normal",
    "skill_90084_b5_normal", "skill_90085_b1_normal", "skill_90085_b2_normal", "skill_90085_b3_normal",
    "skill_90085_b4_normal", "skill_90085_b5_normal", "skill_90086_b1_normal", "skill_90086_b2_normal",
    "skill_90086_b3_normal", "skill_90086_b4_normal", "skill_90086_b5_normal", "skill_90087_b1_normal",
    "skill_90087_b2_normal", "skill_90087_b3_normal", "skill_90087_b4_normal", "skill_90087_b5_normal",
    "skill_90088_c1_normal", "skill_90152_b1_normal", "skill_90152_c1_normal", "skill_90156_b1_normal",
    "skill_90156_c1_normal", "skill_90160_b1_normal", "skill_90177_b1_normal", "skill_90217_b1_normal",
    "skill_90221_b1_normal", "skill_90225_b1_normal", "skill_90229_b1_normal", "skill_90233_b1_normal",
    "skill_90237_b1_normal", "xqskill_90185_a1_normal", "xqskill_90185_b1_normal", "xqskill_90189_a1_normal",
    "xqskill_90193_a1_normal", "xqskill_90193_b1_normal", "xqskill_90197_a1_normal", "xqskill_90197_b1_normal",
    "xqskill_90201_a1_normal", "xqskill_90201_b1_normal", "xqskill_90205_a1_normal", "xqskill_90205_b1_normal",
};
// clang-format on

}  // namespace

// Compares the whole name, case included, with the table entries one after another until one
// matches. "skill_90009_b1_normal" is found, while "skill_90009_b1" and "skill_90009_a1_normal"
// are not, so a new variant of a listed effect needs its own entry. An empty name gives false. The
// search does not rely on sorted entries, so a name may be added anywhere, and a repeated one
// changes nothing. The cost grows with the table, but it is paid when an armature is created and
// not on its updates, because the answer is kept in the armature.
bool isNoTweenArmature(std::string_view armatureName) {
    return std::ranges::find(notweenarmature, armatureName) != std::end(notweenarmature);
}

}  // namespace kavo::VORA::VOArmature
