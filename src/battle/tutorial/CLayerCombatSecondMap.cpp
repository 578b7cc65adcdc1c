/*
 * Runs a 17-step guide on moving, linking, casting and auto battle with the helpers of
 * CLayerCombatFirstMap. Where an override here calls a base, it calls CLayerCombat, because the
 * first map's versions name the first map's guide. What is not overridden, such as the frame
 * update, the meeting with an enemy and the count of cards dealt, still comes from the first map.
 */
#include "battle/tutorial/CLayerCombatSecondMap.h"

#include <algorithm>

#include "battle/board/AutoBattle.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/SkillPanels.h"
#include "core/data/CMyInfo.h"
#include "render/Sprite.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr TUTORIAL_LEAD_ID kGuide = kGuideSecondMap;

// Steps match the list in init by position, from 0 for "tutorial67" to 16 for the last entry.
// kEnemyMet and kCombo must also stay 4 and 5, the change that the inherited update looks for.
enum Step {
    kHoldCard,
    kSlideOffCard,
    kMoveCancelled,
    kFirstMove,
    kEnemyMet,
    kCombo,
    kSecondMove,
    kSkillsExist,
    kHeroIcon,
    kSkillReady,
    kSkillPrice,
    kCastButton,
    kCastCost,
    kCastCostAgain,
    kAutoBattleExists,
    kAutoButton,
    kAutoPlay,
};

// The card of the hero in the first place of the team.
std::optional<int> leaderCard() {
    // teamSlot counts places from 1, whereas Heroes::inSlot counts from 0. The job number doubles
    // as the card type, so a job outside the range gives no card.
    const auto leader = std::ranges::find(g_pMyInfo->units, 1u, &ObjectUnitInfo::teamSlot);
    if (leader == g_pMyInfo->units.end() || leader->base.job >= kJobCount) return std::nullopt;
    return leader->base.job;
}

}  // namespace

Ref<CLayerCombatSecondMap> CLayerCombatSecondMap::create() {
    return makeInitialized<CLayerCombatSecondMap>();
}

bool CLayerCombatSecondMap::init() {
    if (!initBattle(kGuide)) return false;
    const Hero* leader = part<Heroes>().inSlot(0);
    startGuide(kGuide, {
                           {"tutorial67"},
                           {"tutorial68"},
                           {"tutorial69"},
                           {{}, cardRect(0)},
                           {"tutorial5", cardRect(1)},
                           {{}, kLastThreeCards},
                           {{}, cardRect(1)},
                           {"tutorial65", {105, 110, 360, 30}},
                           {{}, GetNodeRect(leader ? leader->icon : nullptr)},
                           {"tutorial45", {105, 80, 360, 30}},
                           {"tutorial46", {105, 47, 360, 30}},
                           {"tutorial35", GetNodeRect(part<SkillPanels>().castButton(0))},
                           {"tutorial66"},
                           {},
                           {"tutorial70"},
                           {{}, GetNodeRect(&part<AutoBattle>().button())},
                           {{}, {0, 0, 480, 400}},
                       });
    return true;
}

void CLayerCombatSecondMap::enable_moveCard() {
    CLayerCombat::enable_moveCard();
    // A lesson must be finished before the next can open, so the three opening ones are run
    // through in step order with a finish after each.
    guides().nextWithCover(kGuide, kHoldCard, {.delay = 0.5f, .waitForDelay = true});
    guides().finish(kGuide, kHoldCard);
    guides().nextWithCover(kGuide, kSlideOffCard, kTapAfterASecond);
    guides().finish(kGuide, kSlideOffCard);
    guides().nextWithCover(kGuide, kMoveCancelled, kUntilTapped);
    guides().finish(kGuide, kMoveCancelled);
    guides().next(kGuide, kFirstMove);
    guides().next(kGuide, kEnemyMet);
    guides().next(kGuide, kSecondMove);
}

void CLayerCombatSecondMap::enable_combatCard() {
    CLayerCombat::enable_combatCard();
    guides().next(kGuide, kEnemyMet);
    // kEnemyMet is finished as soon as it is opened, which lets kCombo open in the same call.
    guides().finish(kGuide, kEnemyMet);
    guides().nextWithMove(kGuide, kCombo);
    guides().eftShow(kGuide, kCombo, cardRect(5), GuideEffect::Arrow);
    guides().nextWithCover(kGuide, kSkillsExist, kUntilTapped);
}

void CLayerCombatSecondMap::trigger_playerMove(int kind, bool instant) {
    CLayerCombat::trigger_playerMove(kind, instant);
    guides().finish(kGuide);
}

void CLayerCombatSecondMap::trigger_combatCardActiveConfirm() {
    CLayerCombat::trigger_combatCardActiveConfirm();
    guides().finish(kGuide);
}

void CLayerCombatSecondMap::trigger_SkillCastUIShow() {
    guides().finish(kGuide);
    guides().setContinueVisible(kGuide, kHeroIcon, false);
}

void CLayerCombatSecondMap::skillCastFinish() {
    // The cast step has to be finished first, since kCastCost fits only after it.
    guides().finish(kGuide);
    explain(kGuide, kCastCost, kUntilTapped, GuideEffect::ApCastStart);
}

void CLayerCombatSecondMap::tutorialAutoBattleCheck() {
    guides().finish(kGuide, kAutoButton);
    guides().nextWithMove(kGuide, kAutoPlay);
    guides().fingerShow(kGuide, kAutoPlay, false);
}

void CLayerCombatSecondMap::trigger_playerResult() {
    CLayerCombat::trigger_playerResult();
    completeGuide(kGuide);
}

void CLayerCombatSecondMap::isCombatCardCorrect(bool& accepted) {
    // A refused line does not touch the guide, so the step stays until the right three cards are
    // linked. At other steps nothing is refused here.
    if (guideStep() == kCombo && !isLineThrough({5, 6, 7})) accepted = false;
    if (guideStep() == kAutoBattleExists && !isLineThrough({4, 5, 6})) accepted = false;
}

void CLayerCombatSecondMap::tutorialPPT(float) {
    const int step = guideStep();
    // These steps use 1.1, more than an enemy's whole life; at the others the rules decide.
    const bool everyHitKills = step == kCombo || step == kCastCostAgain || step == kAutoPlay;
    setDamageShare(everyHitKills ? std::optional(1.1f) : std::nullopt);
}

std::optional<int> CLayerCombatSecondMap::scriptedCard(int number) const {
    // Numbers 5 to 7 share one type: a leader with job 2 gives three cards of type 2, and without
    // a leader they are shields. Numbers not named in this method follow the cycle, so 14 gives 14
    // % 5 = 4.
    if (number >= 5 && number <= 7) return leaderCard().value_or(kCardShield);
    if (number == 3 || (number >= 8 && number <= 12) || number == 16) return leaderCard().value_or(kCardSword);
    if (number == 13 || number == 15) return kCardArrow;
    if (number == 20) return kCardHeart;
    return std::nullopt;
}

}  // namespace kavo
