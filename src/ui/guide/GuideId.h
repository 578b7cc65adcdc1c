// The numbers of the step-by-step guides ("lead" in the game's own terms).
#pragma once

#include <cstdint>

namespace kavo {

enum TUTORIAL_LEAD_ID : std::int32_t {
    // These are recorded as done, each in its bit of a mask that the server keeps.
    kGuideMainFrame = 0,
    kGuideSouls = 1,
    kGuideHeroStrengthen = 2,
    kGuideHeroAdvance = 3,
    kGuideSummon = 4,
    kGuideSkillLearn = 5,
    kGuideTalent = 6,
    kGuideStones = 7,
    kGuideMining = 9,
    kGuideSpa = 11,
    kGuideEquip = 12,
    kGuideSecondMap = 13,
    kGuideFirstMap = 14,
    kGuideArena = 15,
    kGuideWeaponEvolve = 16,
    kGuideTraining = 17,
    kGuideWeaponStrengthen = 18,
    kGuideHeroLevelUp = 19,
    kGuideShop = 20,
    kGuideHandbook = 21,
    kGuideAlchemy = 22,
    kGuideBattleMap = 23,

    kNoGuide = 32,

    // Reviews start only once they have been made current, as the help page does, and can be seen again and again.
    kReviewWeaponStrengthen = 33,
    kReviewWeaponEvolve = 34,
    kReviewHeroStrengthen = 35,
    kReviewHeroAdvance = 36,
    kReviewSkillLearn = 37,
    kReviewStones = 38,
};

}  // namespace kavo
