/*
 * Plays the queue g_ArenaData step by step. Play takes the front step, loads its numbers and
 * starts its movements; the avatars' callbacks then show hits and damage. awaitFigures and
 * check_AllIdle hold the replay until no figure is busy, and callback_playerAttackEnd chooses what
 * follows: a pending fall, the next step or the result. Movements and timed actions drive this
 * loop, so each branch must lead to a wait, a scheduled call or the result, or the replay stops.
 * Skipping empties the queue and goes straight to the result.
 */
#include "social/pvp/CLayerArena.h"

#include <algorithm>

#include "actions/Actions.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/rules/SkillQueries.h"
#include "core/data/CMyInfo.h"
#include "shop/othuserinfo.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

using Kind = ArenaData::Kind;

enum Tag { kTagBase = 400000, kSkipButton = 400001 };

constexpr int kSkipVipLevel = 5;
// A passive skill lifts its figures and effects over the cut-in's band.
constexpr int kCutInBandZ = 99;
constexpr int kLift = 100;

constexpr bool kActive = true;
constexpr bool kPassive = false;

// Resting depths lie from 0 to 99 and lifted ones above that, so the depth itself tells whether a
// node is lifted: 13 becomes 113, and lifting 113 again leaves it alone. A resting depth over 99
// would break this and be lowered by mistake.
int lifted(int z) {
    return z > kCutInBandZ ? z : z + kLift;
}

int lowered(int z) {
    return z > kCutInBandZ ? z - kLift : z;
}

// A figure that is hidden, or has no armature, never reports the end of a movement.
bool isBusy(const CAvtPlayer* figure) {
    return figure->isVisible() && !figure->isIdle();
}

// An empty list means that the skill is not aimed at the enemy; castPassiveSkill then leaves the
// target at its depth.
CAvatar::Targets skillTargets(const CAvtPlayer& caster, CAvtPlayer& target, bool active) {
    return IsSkill2Enemy(&caster, active) ? CAvatar::Targets{&target} : CAvatar::Targets{};
}

void playHitEffects(CAvtEffect& effects, unsigned event, int hit) {
    switch (event) {
        // Play starts attack effect 0, so hit 0 starts effect 1, hit 1 effect 2 and so on. The
        // hurt effect goes with each hit, the last one included, hence the fall through.
        case kAttackHit: effects.playAttackEffect(hit + 1); [[fallthrough]];
        case kAttackEnd: effects.playAttackHurtEffect(hit); break;
        case kActiveMagicHit:
        case kActiveMagicEnd:
        case kActiveSkillHit:
        case kActiveSkillEnd: effects.playSkillHurtEffect(kActive, hit); break;
        default: effects.playSkillHurtEffect(kPassive, hit); break;
    }
}

}  // namespace

bool CLayerArena::init(const othuserinfo& opponent) {
    if (!LayerDlg::init(MsgType::EveryClaimant)) return false;
    buildScreen({.file = "pvp/arena.xml",
                 .animLayer = "LayerArena",
                 .tagBase = kTagBase,
                 .menuZ = 20,
                 .background = {0, 0, 0, 255}});
    // Stays hidden until the first beginRound.
    bindButton(this, kSkipButton, [this] { OnBtnBackClick(); })->setVisible(false);

    m_numbers.emplace(*this);
    m_banners.emplace(*this);
    m_cutInBand = addCutInBackdrop(*addChild(Node::create(), kCutInBandZ));
    // The replay's band is a strip of one point, stretched across the screen.
    m_cutInBand->setScaleX(kDesignSize.width);
    m_cutInStreak = addCutInStreak(*addChild(Node::create(), kCutInBandZ + 1));

    // Has to come before the teams, whose constructors strike their empty slots from these lists.
    resetStandingSlots();
    // m_teams is indexed by ArenaSide, so the order of these two calls matters.
    m_teams.emplace_back(*this, kMySide, g_pMyInfo->units);
    m_teams.emplace_back(*this, kEnemySide, opponent.units);
    // Enters through the end of an attack and not through Play, so that the first round is
    // announced and an empty queue leads to the result.
    runAction(act::after(1, [this] { callback_playerAttackEnd(); }));
    return true;
}

// Includes fallen units and the figures of empty slots, unlike standingFigures.
std::vector<CAvtPlayer*> CLayerArena::allFigures() const {
    std::vector<CAvtPlayer*> figures;
    for (const ArenaTeam& team : m_teams) {
        for (int slot = 0; slot < static_cast<int>(kTeamSize); ++slot) figures.push_back(&team.figure(slot));
    }
    return figures;
}

std::vector<CAvtPlayer*> CLayerArena::standingFigures() const {
    std::vector<CAvtPlayer*> figures;
    for (const ArenaSide side : kArenaSides) {
        for (const int slot : standingSlots(side)) figures.push_back(&figureOf({side, slot}));
    }
    return figures;
}

void CLayerArena::Play() {
    // The queue may have been emptied by a skip after this call was scheduled.
    if (g_ArenaData.empty()) return;
    // A copy, because the erase on the next line would leave a reference dangling.
    const ArenaData step = g_ArenaData.front();
    g_ArenaData.erase(g_ArenaData.begin());
    const Fighter actor{step.actorSide(), step.actorSlot};
    const Fighter target{step.targetSide(), step.targetSlot};

    m_teams[actor.side].showTurnMarker();
    if (step.kind <= Kind::ChargedSkill) {
        // Must precede playAction, since the hits show what is loaded here.
        RefreshUI(step);
        showAftermath(actor, step.actorStates, step.actorBuffs);
        showAftermath(target, step.targetStates, step.targetBuffs);
    }
    playAction(step, figureOf(actor), figureOf(target));

    // Only recorded now and shown when the figures are idle again. The target is looked at first,
    // so if both are at 0 its fall is the one recorded.
    if (step.targetHp == 0) {
        m_fall = {.winner = actor, .loser = target};
    } else if (step.actorHp == 0) {
        m_fall = {.winner = target, .loser = actor};
    }
    trackDeaths(step);
    // When the last step is taken and both lists still have entries, one closing attack of all
    // standing figures is added. That step empties the queue again, and m_finishAppended keeps it
    // from adding another.
    if (g_ArenaData.empty() && !m_finishAppended && !g_ArenaIdx1.empty() && !g_ArenaIdx2.empty()) {
        g_ArenaData.push_back(ArenaData::closing(ArenaData::kFinalRound, Kind::AllOut));
        m_finishAppended = true;
    }
    // The others wait from the moment when they release their charge.
    if (step.kind != Kind::ChargedSkill && step.kind != Kind::AllOut) awaitFigures();
}

void CLayerArena::playAction(const ArenaData& step, CAvtPlayer& actor, CAvtPlayer& target) {
    switch (step.kind) {
        case Kind::Attack:
            actor.effects->playAttackEffect(0);
            actor.playAttack({&target});
            break;
        case Kind::PassiveSkill: castPassiveSkill(step, actor, target); break;
        case Kind::ChargedSkill:
            // Runs a second later, after playAction has returned. The captured reference is to the
            // figure itself, not to the parameter, so it still holds then.
            charge({&actor}, [&target](CAvtPlayer& caster) {
                caster.playActiveSkill(skillTargets(caster, target, kActive), IsSkillAnim(&caster, kActive));
                caster.effects->playSkillEffect(kActive);
            });
            break;
        case Kind::AllOut:
            // Sets the total to 0, so the hits of the closing attack move the health bars but
            // float no damage.
            m_numbers->clear();
            charge(standingFigures(), [](CAvtPlayer& figure) { figure.playAttack({}); });
            break;
        default: break;
    }
}

void CLayerArena::RefreshUI(const ArenaData& step) {
    ArenaTeam& targetTeam = m_teams[step.targetSide()];
    // Only stores the shares; the bars move in showDamage, together with the numbers.
    m_teams[step.actorSide()].setHp(step.actorSlot, step.actorHp, step.actorMaxHp);
    targetTeam.setHp(step.targetSlot, step.targetHp, step.targetMaxHp);
    m_numbers->prepare(step, step.actorIsMine <= 1 ? targetTeam.rowOf(step.targetSlot) : 0);
}

void CLayerArena::showAftermath(Fighter fighter, std::uint32_t states, const ArenaData::Buffs& changes) {
    ArenaTeam& team = m_teams[fighter.side];
    team.updateSkillBuffer(fighter.slot, states);
    m_numbers->showPlayerBuffer(changes, fighter.side, team.rowOf(fighter.slot));
}

void CLayerArena::castPassiveSkill(const ArenaData& step, CAvtPlayer& actor, CAvtPlayer& target) {
    const CAvatar::Targets targets = skillTargets(actor, target, kPassive);
    actor.playPassiveSkill(targets, IsSkillAnim(&actor, kPassive));
    // No end of the skill would come to take the rest away again.
    if (!isBusy(&actor)) return;

    // Figures and effects rise over the cut-in band here and come down in endPassiveSkill, when
    // callback_avatar reports the end of the skill.
    if (!targets.empty()) target.setZOrder(lifted(target.getZOrder()));
    actor.setZOrder(lifted(actor.getZOrder()));
    CAvtEffect& effects = *actor.effects;
    effects.playSkillEffect(kPassive);
    effects.playReadyEffect();
    effects.setPassiveSkillEftZOrder(lifted(effects.getPassiveSkillEftZOrder()));
    if (IsNeedAnim(&actor)) {
        showCutInBackdrop(*m_cutInBand, *m_cutInStreak);
        m_teams[step.actorSide()].cutIn(step.actorSlot).show(CutInBand::kMiddle);
    }
}

void CLayerArena::endPassiveSkill() {
    // Goes through all the figures instead of remembering who was lifted; lowered leaves the
    // others as they are.
    for (CAvtPlayer* figure : allFigures()) {
        figure->setZOrder(lowered(figure->getZOrder()));
        const int effectZ = figure->effects->getPassiveSkillEftZOrder();
        if (effectZ != lowered(effectZ)) figure->effects->setPassiveSkillEftZOrder(lowered(effectZ));
    }
    for (Sprite* sprite : {m_cutInBand, m_cutInStreak}) {
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
    for (const ArenaTeam& team : m_teams) {
        for (int slot = 0; slot < static_cast<int>(kTeamSize); ++slot) team.cutIn(slot).hide();
    }
}

// Holds the figures in their ready pose for a second, then calls release for each. Both arguments
// are kept by value in the action, because callers pass temporaries. With no figures the replay
// simply moves on after the second.
void CLayerArena::charge(const std::vector<CAvtPlayer*>& figures, std::function<void(CAvtPlayer&)> release) {
    for (CAvtPlayer* figure : figures) {
        figure->setReadyLevel(1);
        figure->effects->playReadyEffect();
    }
    runAction(act::after(1, [this, figures, release = std::move(release)] {
        for (CAvtPlayer* figure : figures) {
            figure->setReadyLevel(0);
            release(*figure);
        }
        // Waiting starts only now. During the charge m_awaitingFigures is false, so a callback
        // cannot start the next step early.
        awaitFigures();
    }));
}

void CLayerArena::showDamage() {
    for (ArenaTeam& team : m_teams) team.moveHpBars();
    m_numbers->showDamage();
}

void CLayerArena::callback_avatar(CAvatar* avatar, unsigned event, int hit) {
    playHitEffects(*avatar->effects, event, hit);
    // Depends on the order of the event constants. Hits in this range play their effects but hold
    // the damage back for the last hit outside it.
    const bool inMagicForm = event >= kActiveMagicHit && event <= kPassiveMagicEnd;
    if (!inMagicForm && avatar->isLastHit(event, hit)) showDamage();
    if (event == kPassiveMagicEnd || event == kPassiveSkillEnd) endPassiveSkill();
    check_AllIdle();
}

void CLayerArena::callback_anim(CAnim* anim, std::string_view type, std::string_view movement) {
    for (CAvtPlayer* figure : allFigures()) {
        figure->effects->callback_anim(anim, type, movement);
        if (figure == anim) onFigureMovement(*figure, type, movement);
    }
    if (CAnim::isComplete(type)) m_numbers->onEffectComplete(anim);
    // Kept last, because onResultShown may remove this layer from its parent.
    if (CAnim::isComplete(type) && m_banners->onComplete(anim, movement)) onResultShown();
}

void CLayerArena::onFigureMovement(CAvtPlayer& figure, std::string_view type, std::string_view movement) {
    // Repeats the ready movement at the current level, which charge sets to 1 and puts back to 0
    // on release.
    if (figure.isReadyComplete(type, movement, 0)) figure.playReady(static_cast<int>(figure.readyLevel));
    if (CAvatar::isHurtComplete(type, movement)) figure.playIdle();
    if (CAvatar::isLoseIdleComplete(type, movement)) {
        figure.playIdle();
        // A hidden figure is not busy, so a fallen unit cannot hold up the steps that follow.
        figure.setVisible(false);
    }
    check_AllIdle();
}

// What has started no movement is over at once.
void CLayerArena::awaitFigures() {
    m_awaitingFigures = true;
    check_AllIdle();
}

void CLayerArena::check_AllIdle() {
    if (!m_awaitingFigures || std::ranges::any_of(allFigures(), isBusy)) return;
    // Cleared before the call, because callback_playerAttackEnd may start a new wait for a fall;
    // clearing it afterwards would wipe that out and stop the replay.
    m_awaitingFigures = false;
    callback_playerAttackEnd();
}

void CLayerArena::callback_playerAttackEnd() {
    // Taking the fall out of m_fall makes it play once: when the figures are idle again, this
    // method runs a second time and goes on to the queue.
    if (const auto fall = std::exchange(m_fall, std::nullopt)) {
        figureOf(fall->winner).playWin();
        m_teams[fall->loser.side].showFall(fall->loser.slot);
        awaitFigures();
    } else if (g_ArenaData.empty()) {
        runAction(act::after(0.1f, [this] { callback_AllAttackEnd(); }));
    } else {
        // m_round has no value at first, so the first step begins a round whatever its number is.
        const bool newRound = g_ArenaData.front().round != m_round;
        if (newRound) beginRound(g_ArenaData.front().round);
        runAction(act::after(newRound ? 0.9f : 0.5f, [this] { Play(); }));
    }
}

void CLayerArena::beginRound(std::uint8_t round) {
    m_round = round;
    showWidget(this, kSkipButton);
    // Ranks close only between rounds, so rows stay fixed while the steps of one round play.
    for (ArenaTeam& team : m_teams) team.closeRanks();
    m_banners->announceRound(round);
}

void CLayerArena::callback_AllAttackEnd() {
    // From here on the skip button does nothing.
    m_ended = true;
    m_banners->showResult(g_bWin);
    playSound(g_bWin ? "music/pvpwin.mp3" : "music/pvplose.mp3");
}

void CLayerArena::onResultShown() {
    // After a skip the animation may run to its end twice.
    if (std::exchange(m_resultShown, true)) return;
    if (g_bWin && m_onVictory) {
        m_onVictory();
    } else {
        removeFromParent();
    }
}

void CLayerArena::OnBtnBackClick() {
    if (g_pMyInfo->vipLevel < kSkipVipLevel) {
        // Below VIP level 5 the button only shows a tip and the replay runs on.
        showTip("pvp_tiaoguo");
    } else if (!std::exchange(m_ended, true)) {
        hideWidget(this, kSkipButton);
        // A Play already scheduled then returns at once, and figures still moving lead to
        // callback_AllAttackEnd, which shows the result a second time.
        g_ArenaData.clear();
        m_finishAppended = true;
        m_banners->showResult(g_bWin);
    }
}

}  // namespace kavo
