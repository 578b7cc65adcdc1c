/*
 * Ties a battle to an 18-step guide. The battle is built first and the steps declared after it,
 * because their highlights are measured on its cards; from then on battle events open and finish
 * steps, while the current step decides how hard hits land and which line is accepted. Card types
 * follow a separate count of cards dealt, not the guide. Most overrides call CLayerCombat directly
 * and so pass over the card and boss handling of CLayerCombatTutorial, but update goes through it
 * to run tutorialPPT each frame.
 */
#include "battle/tutorial/CLayerCombatFirstMap.h"

#include <algorithm>

#include "battle/board/CardBoard.h"
#include "battle/board/CardLines.h"
#include "battle/display/LifeBars.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/SkillPanels.h"
#include "core/data/CMyInfo.h"
#include "render/Sprite.h"
#include "ui/guide/CCombatTutorialMgr.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/ScreenPos.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr TUTORIAL_LEAD_ID kGuide = kGuideFirstMap;

// The order is that of the list given to startGuide in init, which numbers steps by position:
// kShieldCard is 5 and belongs to the sixth entry, "tutorial25". A step added here needs an entry
// at the same place there.
enum Step {
    kFirstMove,
    kMoveCost,
    kMoveCostAgain,
    kSecondMove,
    kEnemyMet,
    kShieldCard,
    kSwordCard,
    kStaffCard,
    kArrowCard,
    kPointsWon,
    kPointsWonAgain,
    kThirdMove,
    kBossCountdown,
    kFirstBossHit,
    kSecondBossHit,
    kPartyLife,
    kHeartCard,
    kLinkedCards,
};

constexpr float kHighTextY = 635;

// The guide's step in the last frame, which every scripted battle shares.
int g_lastGuideStep = 0;

// Above the hero in each place of the party.
constexpr Rect rect_attack_arrow[kTeamSize]{{210, 527, 4, 4}, {141, 605, 4, 4}, {138, 510, 4, 4}, {69, 546, 4, 4}};

}  // namespace

Ref<CLayerCombatFirstMap> CLayerCombatFirstMap::create() {
    return makeInitialized<CLayerCombatFirstMap>();
}

bool CLayerCombatFirstMap::init() {
    if (!initBattle(kGuide)) return false;
    startGuide(kGuide, {
                           {"tutorial19", cardRect(0)},
                           {"tutorial62"},
                           {"tutorial57"},
                           {{}, cardRect(1)},
                           {"tutorial38"},
                           {"tutorial25", cardRect(4)},
                           {"tutorial26", cardRect(5)},
                           {"tutorial27", cardRect(6)},
                           {"tutorial28", cardRect(7)},
                           {"tutorial63"},
                           {"tutorial58"},
                           {{}, cardRect(2)},
                           {"tutorial23", {357, 396, 110, 53}},
                           {{}, cardRect(1)},
                           {{}, cardRect(2)},
                           {"tutorial39", {0, part<LifeBars>().partyBarY() - 6, 480, 12}},
                           {"tutorial24", cardRect(2)},
                           {"tutorial21", kLastThreeCards},
                       });
    return true;
}

// Goes past CLayerCombatTutorial::init to CLayerCombat::init, so the first nextState comes from
// startGuide instead. Any change of heroes is made before the battle is built.
bool CLayerCombatFirstMap::initBattle(TUTORIAL_LEAD_ID guide) {
    CSingleton<CCombatTutorialMgr>::getMe()->setBattle(this);
    if (guides().isLeadHasDone(guide)) g_pMyInfo->doTutorialUnit();
    return CLayerCombat::init();
}

void CLayerCombatFirstMap::startGuide(TUTORIAL_LEAD_ID guide, std::initializer_list<ScriptStep> steps) {
    guides().create(guide, static_cast<int>(steps.size()), 0);
    for (int number = 0; const auto& [textKey, highlight] : steps) {
        guides().declare(guide, number++, {}, {}, highlight, textKey.empty() ? "" : getStringByName(textKey));
    }
    nextState();
}

// Each round finishes the current step and opens the one after it. The loop has no other exit than
// the guide ceasing to run, and does nothing if it was not running.
void CLayerCombatFirstMap::completeGuide(TUTORIAL_LEAD_ID guide) {
    while (guides().isRunning(guide)) {
        const int step = guides().currentStep();
        guides().finish(guide, step);
        guides().next(guide, step + 1);
    }
}

void CLayerCombatFirstMap::explain(TUTORIAL_LEAD_ID guide, int step, CoverTiming timing, GuideEffect effect) {
    // The step has to be opened first, since the effect and the text position only take hold on
    // the guide's current step.
    guides().nextWithCover(guide, step, timing);
    guides().eftShow(guide, step, {}, effect);
    guides().setTextPosY(guide, step, kHighTextY);
}

int CLayerCombatFirstMap::guideStep() {
    return guides().isRunning() ? guides().currentStep() : -1;
}

Rect CLayerCombatFirstMap::cardRect(int slot) const {
    return GetNodeRect(&part<CardBoard>().moveCard(slot));
}

bool CLayerCombatFirstMap::isLineThrough(std::initializer_list<int> slots) const {
    // Order does not matter but the count does: 7, 5, 6 passes for {5, 6, 7}, while 5, 6 or 4, 5,
    // 6, 7 does not.
    return std::ranges::is_permutation(part<CardLines>().line().slots(), slots);
}

void CLayerCombatFirstMap::setDamageShare(std::optional<float> share) {
    part<Damage>().setDamageRate(share.has_value(), share.value_or(1));
}

void CLayerCombatFirstMap::update(float dt) {
    CLayerCombatTutorial::update(dt);
    part<SkillPanels>().hideReadyMarks();

    const int step = guideStep();
    // Catches the frame in which the step goes from 4 to 5. The exchange stands first so that it
    // runs every frame and the remembered step does not go stale. CLayerCombatSecondMap inherits
    // this check, and its steps 4 and 5 are kEnemyMet and kCombo, so renumbering either enum
    // affects it.
    const bool fightLessonBegan = std::exchange(g_lastGuideStep, step) == kEnemyMet && step == kShieldCard;
    // Only a running fade ends that card step, so a board that is already through with its own must be left alone.
    if (fightLessonBegan && state().m_nCardStep != CardStep::CombatForm) {
        change_cardStep(CardStep::FadingIn);
        enable_combatCard();
        disable_moveCard();
    }
}

void CLayerCombatFirstMap::callback_gameBegin() {
    CLayerCombat::callback_gameBegin();
    nextState();
}

void CLayerCombatFirstMap::enable_moveCard() {
    CLayerCombat::enable_moveCard();
    guides().next(kGuide, kMoveCost);
    guides().next(kGuide, kFirstMove);
    guides().eftShow(kGuide, kFirstMove, {}, GuideEffect::CardGesture);

    // Back on the road, the lessons that the enemy did not live to see are passed over.
    offerStaffCard();
    // The arrow lesson can open only once the staff lesson is finished, so these calls follow the
    // step numbers 7, 8 and 9.
    guides().finish(kGuide, kStaffCard);
    offerArrowCard();
    guides().finish(kGuide, kArrowCard);
    explain(kGuide, kPointsWon, kTapAfterASecond, GuideEffect::ApGainedStart);
}

void CLayerCombatFirstMap::enable_combatCard() {
    CLayerCombat::enable_combatCard();
    // The guide's current step picks which of these calls takes effect: after the shield card it
    // is this one, after the first boss hit kSecondBossHit.
    guides().next(kGuide, kSwordCard);
    offerStaffCard();
    offerArrowCard();
    guides().next(kGuide, kSecondBossHit);
    explain(kGuide, kPartyLife, kUntilTapped, GuideEffect::HandAtCards);
    guides().nextWithMove(kGuide, kLinkedCards);
    guides().eftShow(kGuide, kLinkedCards, {141, 28, 82, 82}, GuideEffect::Arrow);
}

void CLayerCombatFirstMap::offerStaffCard() const {
    guides().next(kGuide, kStaffCard);
    pointAtHero(kStaffCard, kJobStaff, "tutorial55");
}

void CLayerCombatFirstMap::offerArrowCard() const {
    guides().next(kGuide, kArrowCard);
    pointAtHero(kArrowCard, kJobArrow, "tutorial56");
}

void CLayerCombatFirstMap::pointAtHero(int step, Job job, std::string_view textKey) const {
    const Party& party = part<Heroes>().party();
    const auto hero = std::ranges::find_if(party, [job](const BattleHero* each) { return each && each->job == job; });
    if (hero == party.end()) return;
    // The hero's index in the party also picks the marker, so a staff hero at index 2 gets {138,
    // 510}. Without a hero of that job the step goes on without an arrow.
    const Rect marker = rect_attack_arrow[hero - party.begin()];
    guides().arrowShow(kGuide, step, 0, marker, getStringByName(textKey), ArrowSide::Right);
}

void CLayerCombatFirstMap::trigger_playerMove(int kind, bool instant) {
    CLayerCombat::trigger_playerMove(kind, instant);
    guides().finish(kGuide);
    explain(kGuide, kMoveCost, kTapAfterASecond, GuideEffect::ApSpentStart);
}

void CLayerCombatFirstMap::callback_playerCatchEnemy() {
    CLayerCombat::callback_playerCatchEnemy();
    guides().nextWithCover(kGuide, kEnemyMet, {.delay = 3, .waitForDelay = true});
    guides().arrowShow(kGuide, kEnemyMet, 0, {240, 226, 4, 4}, getStringByName("tutorial59"), ArrowSide::Above);
    // Finishing kEnemyMet right after opening it makes room for kShieldCard, and that change of
    // step is what update waits for to bring up the combat cards.
    guides().finish(kGuide, kEnemyMet);
    guides().next(kGuide, kShieldCard);
    nextState();
}

void CLayerCombatFirstMap::callback_playerCatchBoss() {
    CLayerCombat::callback_playerCatchBoss();
    explain(kGuide, kBossCountdown, kUntilTapped, GuideEffect::HandAtBoss);
    nextState();
}

void CLayerCombatFirstMap::trigger_combatCardActiveConfirm() {
    CLayerCombat::trigger_combatCardActiveConfirm();
    // After the shield card this finishes step 5; kPointsWon is step 9 and does not fit yet, so
    // enable_combatCard goes on with step 6. Once the arrow card finishes step 8, the call below
    // opens it.
    guides().finish(kGuide);
    explain(kGuide, kPointsWon, kTapAfterASecond, GuideEffect::ApGainedStart);
}

void CLayerCombatFirstMap::trigger_SkillCastUIShow() {
    guides().finish(kGuide);
}

void CLayerCombatFirstMap::skillCastFinish() {
    CLayerCombat::skillCastFinish();
    guides().finish(kGuide);
}

void CLayerCombatFirstMap::trigger_playerResult() {
    CLayerCombat::trigger_playerResult();
    completeGuide(kGuide);
}

void CLayerCombatFirstMap::isCombatCardCorrect(bool& accepted) {
    if (guideStep() == kLinkedCards && !isLineThrough({5, 6, 7})) accepted = false;
}

// A skill that deals no blow gets no share either; a blessing would otherwise beat the enemy ahead of the script.
void CLayerCombatFirstMap::setRateDamage(DamageValue& damage, int hits) {
    CLayerCombat::setRateDamage(damage, std::min(hits, damage.count));
}

void CLayerCombatFirstMap::tutorialPPT(float) {
    // A hit of 0.6 leaves an enemy with full life standing, while 1.1 exceeds its whole life. The
    // default clears the share, so that one step's value does not carry over into the next.
    switch (guideStep()) {
        case kShieldCard:
        case kSwordCard:
        case kStaffCard: return setDamageShare(0.6f);
        case kArrowCard: return setDamageShare(1.1f);
        case kFirstBossHit:
        case kSecondBossHit:
        case kLinkedCards: return setDamageShare(0.4f);
        default: return setDamageShare({});
    }
}

int CLayerCombatFirstMap::get_randomCombatCardIndex() {
    // Scripted cards count too, so the cycle goes by the card's number: after the swords 5, 6 and
    // 7, number 8 gives type 8 % 5 = 3. A derived map changes the script through scriptedCard and
    // keeps this count.
    const int number = m_cardsDealt++;
    return scriptedCard(number).value_or(number % kCombatCardTypes);
}

std::optional<int> CLayerCombatFirstMap::scriptedCard(int number) const {
    constexpr int kSwordCards[]{5, 6, 7, 9, 10, 11, 18, 21};
    if (std::ranges::count(kSwordCards, number) > 0) return kCardSword;
    if (number == 4) return kCardShield;
    if (number == 12) return kCardHeart;
    return std::nullopt;
}

}  // namespace kavo
