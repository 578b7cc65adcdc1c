/*
 * Runs one battle as a screen: it makes all the components, then builds them, then starts the
 * first walk, and from there lets the components work in each frame before two step methods move
 * the battle on. Control hangs on two values in the shared state, the combat step and the card
 * step, and the cards open for input only when the two fit together. Touches pass a gate that
 * admits one finger, and animation events go to every component. The screen calls its own
 * operations through virtual hooks, so that a derived screen can step in.
 */
#include "battle/CLayerCombat.h"

#include <algorithm>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/BattleIntro.h"
#include "battle/BattleReturn.h"
#include "battle/CCShake.h"
#include "battle/TimeLimit.h"
#include "battle/TouchRouting.h"
#include "battle/board/AutoBattle.h"
#include "battle/board/CardBoard.h"
#include "battle/board/CardLines.h"
#include "battle/board/ComboDisplay.h"
#include "battle/board/LineHint.h"
#include "battle/board/MoveCards.h"
#include "battle/display/BuffNumbers.h"
#include "battle/display/CutIn.h"
#include "battle/display/DamageNumbers.h"
#include "battle/display/Gauges.h"
#include "battle/display/LifeBars.h"
#include "battle/display/ShieldDisplay.h"
#include "battle/display/StatusDisplay.h"
#include "battle/fight/Damage.h"
#include "battle/fight/EnemyActions.h"
#include "battle/fight/EnemyCountdown.h"
#include "battle/fight/HeroAttacks.h"
#include "battle/fight/HeroSkills.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/SkillPanels.h"
#include "battle/fight/Turns.h"
#include "battle/outcome/FailurePanel.h"
#include "battle/outcome/OptionsPanel.h"
#include "battle/outcome/Outcome.h"
#include "battle/outcome/ResultPanel.h"
#include "battle/outcome/RewardPanel.h"
#include "battle/road/LootDisplay.h"
#include "battle/road/RoadEvents.h"
#include "battle/road/RoadHud.h"
#include "battle/road/RoadObjects.h"
#include "battle/road/RoadView.h"
#include "battle/road/RoadWalk.h"
#include "battle/rules/CSkillSystem.h"
#include "battle/story/BossTalk.h"
#include "battle/story/BossWarning.h"
#include "battle/story/OpeningBattle.h"
#include "battle/story/Speech.h"
#include "battle/worldboss/WorldBoss.h"

namespace kavo {

Ref<CLayerCombat> CLayerCombat::create() {
    return makeInitialized<CLayerCombat>();
}

CLayerCombat::CLayerCombat() {
    g_bMapResAccept = false;
    g_bCombatLevelUp = false;
    g_combatFailedGotoID = kNoScreenAfterFailure;
    // In the order in which they are built. The two staged modes come last, because they hide what the others made;
    // outside its mode such a component builds nothing.
    createComponents<BattleIntro, RoadWalk, RoadView, ShieldDisplay, RoadObjects, Heroes, StatusDisplay, CardBoard,
                     MoveCards, CardLines, LineHint, HeroSkills, SkillPanels, LootDisplay, OptionsPanel, TimeLimit,
                     RoadHud, Speech, CutIn, Gauges, LifeBars, Turns, HeroAttacks, EnemyActions, EnemyCountdown,
                     BuffNumbers, ComboDisplay, Damage, DamageNumbers, RoadEvents, BossWarning, Outcome, ResultPanel,
                     RewardPanel, FailurePanel, BossTalk, AutoBattle, OpeningBattle, WorldBoss>();
}

CLayerCombat::~CLayerCombat() {
    // The body runs before the members are destroyed, so the StatusDisplay that `init` handed to
    // the skill system still exists here and can be unbound.
    if (g_pSkillSystem) g_pSkillSystem->unbind(part<StatusDisplay>());
}

// The comma fold runs from left to right, so the order of the list is also the order of `build()`
// and of the event calls. The vector owns the components, and the map holds plain pointers to them
// under the address of a per-class key. `part` looks that key up with `at`, which throws for a
// class that is not listed or, inside a component's constructor, for one that comes later.
template <class... Components>
void CLayerCombat::createComponents() {
    ((m_componentsByKey[&kComponentKey<Components>] =
          m_components.emplace_back(std::make_unique<Components>(*this)).get()),
     ...);
}

bool CLayerCombat::init() {
    initWithColor({0, 0, 0, 255});
    initAnimLayer("LayerCombat");
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);

    g_pSkillSystem->InitHp(m_state.life, part<StatusDisplay>());
    // Building waits until the constructor has made the whole list, so `build()` can reach any
    // other component through `part`, though a later one is not built yet.
    for (const auto& component : m_components) component->build();
    startPlay();
    return true;
}

void CLayerCombat::startPlay() {
    scheduleUpdate();
    part<BattleIntro>().play();
    // A battle begins in Road and MoveForm, which is an input state. Walking ends that state, so
    // the first move needs no card. For a world boss this method leaves both steps alone, and
    // `stepRoadPhase` starts the run.
    if (m_state.m_bWorldBoss) return;
    trigger_playerMove(kMoveThreeForward, true);
    change_combatStep(CombatStep::Walking);
    disable_moveCard();
}

Node& CLayerCombat::layer(BattleLayer z) {
    // Looking up an unknown layer adds a null entry, and the reference stores the new node back
    // into it. `hideLayersExcept` can therefore use the entries without a null test.
    Node*& node = m_layers[z];
    if (!node) node = addChild(Node::create(), static_cast<int>(z));
    return *node;
}

void CLayerCombat::hideLayersExcept(std::initializer_list<BattleLayer> kept) {
    for (const auto& [z, node] : m_layers) {
        if (std::ranges::find(kept, z) == kept.end()) node->setVisible(false);
    }
}

CEffect* CLayerCombat::initEffectbyName(std::string_view name, Point position, int z) {
    if (name.empty()) return nullptr;
    CEffect* effect = addAnim(CEffect::read(name));
    effect->setPosition(position);
    effect->setZOrder(z);
    // It stays hidden until its user shows it, and `callback_anim` hides it again on completion.
    effect->setVisible(false);
    return effect;
}

void CLayerCombat::change_combatStep(CombatStep step) {
    m_state.m_nPrevCombatStep = std::exchange(m_state.m_nCombatStep, step);
    enterInputState();
}

void CLayerCombat::change_cardStep(CardStep step) {
    m_state.m_nCardStep = step;
    enterInputState();
}

// Both change methods store the new value first and then come here, so whichever step arrives last
// opens the cards. For example, Fight set during MoveForm enables nothing yet; once the card step
// reaches CombatForm, the combat cards are enabled and `m_bAutoWait` is cleared.
void CLayerCombat::enterInputState() {
    if (m_state.awaitsMove()) {
        enable_moveCard();
        m_state.m_bAutoWait = false;
    }
    if (m_state.awaitsLine()) {
        enable_combatCard();
        m_state.m_bAutoWait = false;
    }
}

void CLayerCombat::trigger_layerShake() {
    // Only an earlier shake is stopped, and its offset undone, so that nothing else that waits on the screen is lost.
    constexpr int kShakeTag = 1;
    stopActionByTag(kShakeTag);
    setPosition({});
    // The shake ends on its last random corner, so a move of zero length follows to put the screen
    // back at the origin.
    runAction(act::sequence({CCShake::create(0.6f, 5, 0.05f), act::moveTo(0, {})}))->setTag(kShakeTag);
}

void CLayerCombat::update(float dt) {
    ILayer::update(dt);
    part<AutoBattle>().update(dt);
    part<CardLines>().pulseLine();
    part<TimeLimit>().update();
    if (m_state.m_bWorldBoss) part<WorldBoss>().update();
    part<Outcome>().update();
    part<ResultPanel>().update();
    part<SkillPanels>().refreshReadyMarks();
    // The step is read after the components have run, so a change that they make is acted on in
    // the same frame.
    if (m_state.m_nCombatStep == CombatStep::Road) stepRoadPhase();
    if (m_state.m_nCombatStep == CombatStep::Fight) stepFightPhase();
}

void CLayerCombat::stepRoadPhase() {
    // After a fight the combat cards are still out. The change to FadingOut makes the fade start
    // only once, although this runs on every Road frame.
    if (m_state.m_nCardStep == CardStep::CombatForm) {
        part<CardBoard>().runaction_combatCardFadeOutBegin();
        change_cardStep(CardStep::FadingOut);
    } else if (m_state.m_nCardStep == CardStep::MoveForm &&
               (m_state.m_bOpenCG || (m_state.m_bWorldBoss && part<WorldBoss>().isRunningToBoss()))) {
        // In the opening battle and on the run to the world boss no move card is picked, so each
        // return to Road with the move cards out sets off the next three cells.
        trigger_playerMove(kMoveThreeForward, true);
        change_combatStep(CombatStep::Walking);
    }
}

void CLayerCombat::stepFightPhase() {
    // The reverse of the road phase: the move cards are still out, so the combat cards fade in
    // first. The staged modes get their `stepFight` in CombatForm alone, not while cards fade,
    // explode or slide.
    if (m_state.m_nCardStep == CardStep::MoveForm) {
        part<CardBoard>().runaction_combatCardFadeinBegin();
        change_cardStep(CardStep::FadingIn);
    } else if (m_state.m_nCardStep == CardStep::CombatForm) {
        if (m_state.m_bOpenCG) part<OpeningBattle>().stepFight();
        if (m_state.m_bWorldBoss) part<WorldBoss>().stepFight();
    }
}

void CLayerCombat::callback_anim(CAnim* anim, std::string_view type, std::string_view movement) {
    // The finished effect is hidden before the components hear of it, so one that shows it again
    // in its handler is not undone.
    if (CAnim::isComplete(type) && dynamic_cast<CEffect*>(anim)) anim->setVisible(false);
    for (const auto& component : m_components) component->onAnimEvent(*anim, type, movement);
}

void CLayerCombat::callback_avatar(CAvatar* figure, unsigned event, int index) {
    for (const auto& component : m_components) component->onAvatarEvent(*figure, event, index);
}

bool CLayerCombat::ccTouchBegan(const Touch& touch) {
    // A second finger is turned away while the first is down. A touch that `isTouchCorrect`
    // refuses is still claimed and skips only `touchesBegan`; its moves and its end are passed on.
    if (std::exchange(m_bTouching, true)) return false;
    if (isTouchCorrect(touch.location)) touchesBegan(touch.location);
    return true;
}

void CLayerCombat::ccTouchMoved(const Touch& touch) {
    if (m_bTouching) touchesMoved(touch.location);
}

void CLayerCombat::ccTouchEnded(const Touch& touch) {
    if (std::exchange(m_bTouching, false)) touchesEnded(touch.location);
}

void CLayerCombat::ccTouchCancelled(const Touch& touch) {
    if (std::exchange(m_bTouching, false)) touchesCancelled(touch.location);
}

void CLayerCombat::touchesBegan(Point point) {
    routeTouch(*this, point, TouchPhase::Began);
}

void CLayerCombat::touchesMoved(Point point) {
    routeTouch(*this, point, TouchPhase::Moved);
}

void CLayerCombat::touchesEnded(Point point) {
    routeTouch(*this, point, TouchPhase::Ended);
}

void CLayerCombat::touchesCancelled(Point) {
    // A move card is let go only while the cards await a move, but a line is cancelled in whatever
    // state the battle is.
    if (m_state.awaitsMove()) part<MoveCards>().cancelTouch();
    part<CardLines>().cancelTouch();
}

void CLayerCombat::callback_gameBegin() {
    part<Speech>().callback_gameBegin();
}
void CLayerCombat::callback_playerCatchEnemy() {
    part<RoadEvents>().callback_playerCatchEnemy();
}
void CLayerCombat::callback_playerCatchBoss() {
    part<RoadEvents>().callback_playerCatchBoss();
}
void CLayerCombat::callback_playerMoveEnd() {
    part<RoadEvents>().callback_playerMoveEnd();
}
void CLayerCombat::callback_playerAttackEnd() {
    part<Turns>().callback_playerAttackEnd();
}
void CLayerCombat::callback_enemyAttackEnd() {
    part<Turns>().callback_enemyAttackEnd();
}
void CLayerCombat::trigger_moveCardTouchEnd(Point point, bool autoMove) {
    part<MoveCards>().trigger_moveCardTouchEnd(point, autoMove);
}
// `startPlay` and `stepRoadPhase` call this hook rather than RoadWalk itself, so an override also
// sees the moves that no card asked for.
void CLayerCombat::trigger_playerMove(int kind, bool instant) {
    part<RoadWalk>().trigger_playerMove(kind, instant);
}
void CLayerCombat::enable_moveCard() {
    part<CardBoard>().enable_moveCard();
}
void CLayerCombat::disable_moveCard() {
    part<CardBoard>().disable_moveCard();
}
void CLayerCombat::trigger_combatCardActiveBegin(Point point, bool autoLine) {
    part<CardLines>().trigger_combatCardActiveBegin(point, autoLine);
}
void CLayerCombat::trigger_combatCardActiveCancel() {
    part<CardLines>().trigger_combatCardActiveCancel();
}
void CLayerCombat::trigger_combatCardActiveConfirm() {
    part<CardLines>().trigger_combatCardActiveConfirm();
}
void CLayerCombat::clear_combatCardActive() {
    part<CardLines>().clear_combatCardActive();
}
// `enterInputState` calls this each time a step change leaves the battle in Fight and CombatForm,
// so it can run again without a `disable_combatCard` in between.
void CLayerCombat::enable_combatCard() {
    part<CardBoard>().enable_combatCard();
}
void CLayerCombat::disable_combatCard() {
    part<CardBoard>().disable_combatCard();
}
bool CLayerCombat::check_combatCard_Available(int slot) {
    return part<CardLines>().check_combatCard_Available(slot);
}
void CLayerCombat::skillCastFinish() {
    part<StatusDisplay>().refreshPlayerStatus();
}
// The damage travels by reference, so what the component writes to it reaches the caller.
void CLayerCombat::setRateDamage(DamageValue& damage, int hits) {
    part<Damage>().setRateDamage(damage, hits);
}
void CLayerCombat::trigger_playerResult() {
    part<Outcome>().trigger_playerResult();
}

}  // namespace kavo
