/*
 * Picks a guide by the stars the player has on the maps and places its steps over buttons of the
 * main bar. Progress is read from g_pMyInfo, while the state of the guides is kept behind
 * guides(). Starting a guide has a fixed order: create it, declare the steps that point at the
 * bar, then move it on from its first step. guideBackToMap() and finishBarGuideSteps() create
 * nothing and work on guides begun elsewhere.
 */
#include "main/frame/StoryGuides.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/net/Requests.h"
#include "main/frame/MainBar.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr std::uint32_t kFirstMap = 1001;
constexpr std::uint32_t kSecondMap = 1002;
constexpr std::uint32_t kRatingMap = 1006;

// A guide that a cleared map opens: a few words first, then a step that points at an entry of the bar.
struct FeatureGuide {
    std::uint32_t mapId;
    TUTORIAL_LEAD_ID guide;
    int stepCount;
    // May be negative. The introduction takes this step and the pointer the one after it, so -2
    // puts the words at -2 and the pointer at -1.
    int firstStep;
    std::string_view introKey;
    LayerTag entry;
    // Empty if the pointer is to show no words.
    std::string_view entryKey;
};

// The first map and the rating map have branches of their own in startStoryGuide() that are tested
// earlier, so a row for either of them would not be reached.
constexpr FeatureGuide kFeatureGuides[] = {
    {kSecondMap, kGuideSummon, 11, -2, "MainToSoul", LAYER_SHOP, ""},
    {1003, kGuideEquip, 8, 0, "tutorial_equipweapon0", LAYER_LOBBY, "tutorial_equipweapon6"},
    {1015, kGuideWeaponStrengthen, 7, 0, "tutorial_updateweapon0", LAYER_LOBBY, "tutorial_updateweapon1"},
    {2020, kGuideTalent, 4, -3, "maintotalent1", LAYER_LOBBY, ""},
    {3030, kGuideStones, 9, -3, "MainToStone", LAYER_LOBBY, ""},
};

void pointAt(Node* button, TUTORIAL_LEAD_ID guide, int step, std::string_view textKey) {
    // An empty key is not looked up in the text table and gives an empty text.
    const std::string text = textKey.empty() ? std::string() : getStringByName(textKey);
    // The rectangle is taken at this moment, so the button must already be in its final place.
    guides().declare(guide, step, GetNodeRect(button), {}, {}, text);
}

void startAt(Node* button, TUTORIAL_LEAD_ID guide, int stepCount, int firstStep, std::string_view textKey) {
    guides().create(guide, stepCount, firstStep);
    pointAt(button, guide, firstStep, textKey);
    guides().next(guide, firstStep);
}

void startFeatureGuide(const MainBar& bar, const FeatureGuide& row) {
    guides().create(row.guide, row.stepCount, row.firstStep);
    // The introduction points at nothing, hence the empty rectangle.
    guides().declare(row.guide, row.firstStep, {}, row.introKey);
    pointAt(bar.button(row.entry), row.guide, row.firstStep + 1, row.entryKey);
    guides().nextWithCover(row.guide, row.firstStep, {.autoFinish = true});
}

}  // namespace

void startStoryGuide(const MainBar& bar) {
    const CMyInfo& me = *g_pMyInfo;
    // Its next step is on the first map, and a cleared first map shows none: the guide would hold every touch.
    if (me.GetStarByMapid(kFirstMap) == 0) startAt(bar.button(LAYER_MAP), kGuideFirstMap, 11, -6, "map_leader_0");
    // Done apart from the choice below, because it depends on a finished guide as well as on the
    // stars.
    if (guides().isLeadHasDone(kGuideHeroLevelUp) && me.GetStarByMapid(kSecondMap) == 0) startSecondMapGuide(bar);

    // What follows answers a newest map that has been cleared; one without stars calls for nothing
    // more.
    if (me.GetStarByMapid(me.newestMapId) == 0) return;
    if (me.newestMapId == kFirstMap) {
        startAt(bar.button(LAYER_LOBBY), kGuideHeroLevelUp, 10, 0, "MainToCT");
    } else if (me.newestMapId == kRatingMap) {
        sendRequest(msg::RatingOffer);
    } else if (const FeatureGuide* row = findRow(kFeatureGuides, &FeatureGuide::mapId, me.newestMapId)) {
        // With stars on 1003 as the newest map, its row gives the introduction at step 0 and the
        // pointer at step 1, on the lobby's entry.
        startFeatureGuide(bar, *row);
    }
}

void startSecondMapGuide(const MainBar& bar) {
    startAt(bar.button(LAYER_MAP), kGuideSecondMap, 11, -5, "map_leader_0");
}

void guideBackToMap(const MainBar& bar) {
    constexpr int kSummonStep = 10;
    // All three guides get their pointer to the map, each at its own step number, but only
    // kGuideSummon is moved on at the end.
    pointAt(bar.button(LAYER_MAP), kGuideSummon, kSummonStep, "returntomap");
    pointAt(bar.button(LAYER_MAP), kGuideHeroAdvance, 8, "returntomap");
    pointAt(bar.button(LAYER_MAP), kGuideHeroStrengthen, 10, "returntomap");
    guides().next(kGuideSummon, kSummonStep);
}

void finishBarGuideSteps() {
    for (const TUTORIAL_LEAD_ID guide :
         {kGuideFirstMap, kGuideHeroLevelUp, kGuideSummon, kGuideEquip, kGuideWeaponStrengthen, kGuideArena,
          kGuideTalent, kGuideStones, kGuideMining, kGuideHeroStrengthen, kGuideWeaponEvolve, kGuideSkillLearn,
          kGuideHeroAdvance, kGuideHandbook}) {
        // Goes through the whole list without asking which guide is running, so the caller need
        // not know either.
        guides().finish(guide);
    }
}

}  // namespace kavo
