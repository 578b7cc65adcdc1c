/*
 * Holds a table of the steps that are shown without a screen's help and walks it whenever the
 * manager has ended a step. `onTouchOnly` compares the entries of the current guide with the
 * manager's position, and `show` displays a matching one with its cover, effect, text height and
 * arrow. No state is kept here: progress lives in the manager, which each entry asks anew.
 */
#include "ui/guide/Continuations.h"

#include <optional>
#include <vector>

#include "ui/guide/CLeadMgr.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr CoverTiming kUntilTapped{.autoFinish = true};
// Taps during the second do nothing, and when it is over the cover ends the step itself.
constexpr CoverTiming kOneSecond{.delay = 1, .waitForDelay = true, .autoFinish = true};
constexpr CoverTiming kTapAfterASecond{.delay = 1, .waitForDelay = true};

struct Arrow {
    Rect rect;
    std::string_view textKey;
};

struct Continuation {
    int step = 0;
    std::optional<CoverTiming> cover;
    std::optional<GuideEffect> effect;
    std::optional<float> textY;
    std::optional<Arrow> arrow;
    // The step is ended in the same call that shows it, so its callback runs without a tap.
    bool endsAtOnce = false;
};

Continuation withArrow(int step, Rect rect, std::string_view textKey, bool endsAtOnce) {
    return {.step = step, .cover = kUntilTapped, .arrow = Arrow{rect, textKey}, .endsAtOnce = endsAtOnce};
}

std::vector<Continuation> continuationsOf(TUTORIAL_LEAD_ID guide) {
    using enum GuideEffect;
    // Entries must be in ascending order, because the list is walked once and a step listed too
    // late would be missed. Values are positional: `{10, kOneSecond, ApGainedEnd, 635}` is step,
    // cover, effect and text height.
    switch (guide) {
        case kGuideFirstMap:
            return {{2, kOneSecond, ApSpentEnd}, {3}, {5}, {10, kOneSecond, ApGainedEnd, 635}, {11}, {13}, {16}};
        case kGuideSecondMap:
            return {{1, kTapAfterASecond, CancelPathMiddle},
                    {2, kUntilTapped, CancelPathEnd},
                    {3},
                    {8},
                    withArrow(9, {338, 100, 4, 4}, "tutorial48", true),
                    withArrow(10, {229, 42, 4, 4}, "tutorial49", true),
                    {11},
                    {13, kOneSecond, ApCastEnd},
                    {14, kUntilTapped},
                    {15}};
        case kGuideHeroStrengthen: return {{1, kUntilTapped}, {2}, {10}, {11}};
        case kGuideHeroAdvance: return {{8}, {9}};
        case kGuideHeroLevelUp: return {{9}, {10}};
        case kGuideSouls: return {{1, kUntilTapped}, {2, kUntilTapped}, {3}, {6}};
        case kGuideSummon: return {{-1}, {1}, {5}, {11}};
        case kGuideArena: return {{1}, withArrow(3, {240, 320, 2, 2}, "pvp_9", false), {4}, {9}};
        case kGuideEquip:
        case kGuideWeaponEvolve: return {{1}, {7}, {8}};
        case kGuideTraining: return {{0}, {8}, {9}};
        case kGuideTalent: return {{-2}, {2}, {4}, {5}};
        case kGuideWeaponStrengthen: return {{1}, {7}};
        case kGuideAlchemy:
        case kGuideBattleMap: return {{1}, {5}};
        case kGuideSkillLearn: return {{1}, {8}};
        case kGuideMining: return {{1, kUntilTapped}, {2, kUntilTapped}, {3, kUntilTapped}, {4, kUntilTapped}};
        case kGuideSpa: return {{1}, {2, kUntilTapped}};
        case kGuideStones: return {{-2}, {1}, {4}, {9, kUntilTapped}, {10}, {11}};
        case kGuideHandbook: return {{3}};
        case kReviewWeaponStrengthen: return {{1, kUntilTapped}, {2}};
        case kReviewStones: return {{1, kUntilTapped}, {2, kUntilTapped}, {3}};
        default: return {};
    }
}

void show(CLeadMgr& manager, TUTORIAL_LEAD_ID guide, const Continuation& entry) {
    const int step = entry.step;
    if (entry.cover) {
        manager.nextWithCover(guide, step, *entry.cover);
    } else {
        manager.next(guide, step);
    }
    // Decorations apply to the current step, so they follow the call that shows it. An empty
    // rectangle is enough, since `GuideEffects::play` uses the point for the arrow effect alone
    // and the table names none of its kinds.
    if (entry.effect) manager.eftShow(guide, step, {}, *entry.effect);
    if (entry.textY) manager.setTextPosY(guide, step, *entry.textY);
    if (entry.arrow) {
        manager.arrowShow(guide, step, 0, entry.arrow->rect, getStringByName(entry.arrow->textKey), ArrowSide::Above);
    }
    if (entry.endsAtOnce) {
        manager.setContinueVisible(guide, step, false);
        // The form with a step number does not call `onTouchOnly`, so the walk goes on in the
        // caller's loop instead of nesting.
        manager.finish(guide, step);
    }
}

}  // namespace

// A step that has no record, or ends at once, lets the entries after it go on.
void onTouchOnly(CLeadMgr& manager) {
    const TUTORIAL_LEAD_ID guide = manager.currentId();
    for (const Continuation& entry : continuationsOf(guide)) {
        // In the second map's guide, the end of step 8 shows and ends 9, then 10, and shows 11,
        // all in one walk. If a callback closes the guide, the remaining entries no longer match.
        if (manager.isNextStep(guide, entry.step)) show(manager, guide, entry);
    }
}

}  // namespace kavo
