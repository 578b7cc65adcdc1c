/*
 * Moves the tutorial guides along as the war-soul list is opened, filled, tapped and confirmed.
 * Most guides here use a pair of consecutive steps, the first at a cell and the second at the OK
 * button. Opening or listing declares both and starts the first; a tap finishes it and starts the
 * second; `onOk` closes the guides or sends them on. The state of the guides is held by the
 * manager behind `guides()`, not here.
 */
#include "roster/list/SoulListGuides.h"

#include "roster/growth/LevelUpGuide.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/text/TextTable.h"

namespace kavo::soulListGuides {
namespace {

// A step that points at a cell, and the one after it, which points at OK.
struct PickSteps {
    TUTORIAL_LEAD_ID guide;
    int cellStep;
    Rect cell;
    std::string_view cellText;
    std::string_view okText;
    // If true, the pair is left out while the list is empty, since there would be no cell to point
    // at.
    bool needsCell = false;
};

constexpr Rect kFirstCell{24, 553, 95, 103};
// The first cell's left edge plus three column spacings of the grid: 24 + 3 * 111 = 357.
constexpr Rect kFourthCell{357, 553, 95, 103};

constexpr PickSteps kTraining{kGuideTraining, 4, {25, 557, 94, 84}, "tutorial_trainunit2", "tutorial_trainunit2"};
// A guide may have two pairs: kGuideHeroStrengthen uses steps 3 and 4 at the first cell, and 6 and
// 7 at the fourth.
constexpr PickSteps kListedSteps[]{
    {kGuideHeroStrengthen, 3, kFirstCell, "yd_pt4", "yd_pt5", true},
    {kGuideHeroAdvance, 1, kFirstCell, "yd_qt4", "yd_qt5", true},
    {kGuideSkillLearn, 2, kFirstCell, "tutorial_skill2", "yd_pt5"},
    {kGuideSummon, 8, {24, 543, 95, 103}, "yd_unit_req10", "yd_unit_req11", true},
    {kGuideHeroStrengthen, 6, kFourthCell, "yd_pt4", "yd_pt5"},
    {kGuideHeroAdvance, 4, kFourthCell, "yd_qt7", "yd_qt8"},
};

void pointAtCell(const PickSteps& steps, Rect okButton) {
    guides().declare(steps.guide, steps.cellStep, steps.cell, {}, {}, getStringByName(steps.cellText));
    // The OK step is declared in advance because its rectangle is known here, while `pointAtOk`
    // has only the step numbers. For kGuideSummon these are steps 8 and 9.
    guides().declare(steps.guide, steps.cellStep + 1, okButton, {}, {}, getStringByName(steps.okText));
    guides().next(steps.guide, steps.cellStep);
}

void pointAtOk(const PickSteps& steps) {
    guides().finish(steps.guide, steps.cellStep);
    guides().next(steps.guide, steps.cellStep + 1);
}

}  // namespace

void onOpened(Rect okButton) {
    pointAtCell(kTraining, okButton);
}

void onListed(bool anyCell, Rect okButton, Rect levelUpTab) {
    advanceLevelUpGuide(2, levelUpTab, "btn_lead_leavel_1");
    guides().declare(kGuideSouls, 5, {}, "yd_team6");
    guides().nextWithCover(kGuideSouls, 5);

    // This must stay before the loop, which starts step 8 of the same guide.
    if (anyCell) guides().finish(kGuideSummon);
    for (const PickSteps& steps : kListedSteps) {
        if (anyCell || !steps.needsCell) pointAtCell(steps, okButton);
    }
}

void onCellTapped(Rect confirmButton) {
    pointAtOk(kTraining);
    for (const PickSteps& steps : kListedSteps) pointAtOk(steps);
    advanceLevelUpGuide(5, confirmButton, "yd_qt8");
}

void onOk() {
    guides().finish(kGuideSkillLearn);
    // The skill guide's pair here is steps 2 and 3, so it continues with 4. The guides in the loop
    // below end with OK.
    guides().next(kGuideSkillLearn, 4);
    for (const auto guide : {kGuideTraining, kGuideHeroStrengthen, kGuideHeroAdvance, kGuideHeroLevelUp}) {
        guides().finish(guide);
    }
}

}  // namespace kavo::soulListGuides
