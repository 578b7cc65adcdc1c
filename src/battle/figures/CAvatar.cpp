/*
 * Plays a figure's movements and turns the armature's completion events into chain steps and
 * reports. A play method goes through `start`, which sets the state that later says how a finished
 * movement is to be reported. For an attack or a skill `startChain` plays only the first movement;
 * `onMovementEvent` then calls `advanceChain` at each completion until the chain ends in idle. The
 * movement spans filled by `refreshAnimationNum` give the steps their numbers, so they must be
 * read after the armature exists and before anything is played.
 */
#include "battle/figures/CAvatar.h"

#include <algorithm>

#include "battle/figures/MovementGroup.h"
#include "core/data/tables/UnitTables.h"
#include "ui/ILayer.h"

#include "battle/figures/FigureFiles.h"

namespace kavo {
namespace {

constexpr std::string_view kIdle = "idle";
constexpr std::string_view kRun = "run";
constexpr std::string_view kHurt = "hurt";
constexpr std::string_view kWin = "win";
constexpr std::string_view kLose = "lose";
constexpr std::string_view kLoseIdle = "loseidle";
constexpr std::string_view kOpen = "open";
constexpr std::string_view kClose = "close";
constexpr std::string_view kTouch = "touch";

constexpr std::string_view kReadyNames[]{"ready", "ready_a", "ready_b", "ready_c", "ready_d"};
constexpr std::string_view kAttackNames[]{"attack_1", "attack_2", "attack_3", "attack_4", "attack_5", "attack_6"};
constexpr std::string_view kMagicNames[]{"magic_1", "magic_2", "magic_3", "magic_4", "magic_5", "magic_6"};
constexpr std::string_view kSkillNames[]{"skill_1", "skill_2", "skill_3", "skill_4", "skill_5", "skill_6"};

// An index outside the span matches nothing, so callers need not check a level against the figure
// first.
bool isAt(std::span<const std::string_view> names, int index, std::string_view movement) {
    return index >= 0 && index < std::ssize(names) && names[index] == movement;
}

// What a figure reports while it plays a chain in a given state.
struct Chain {
    FigureState state;
    FigureEvent hit;
    FigureEvent end;
};

// Active and passive forms share their movements, so only the state tells which pair of events to
// send. Each state that `movementsOf` answers with a group needs a row here, because
// `advanceChain` uses the row it finds without checking for a miss.
constexpr Chain kChains[]{
    {FigureState::Attacking, kAttackHit, kAttackEnd},
    {FigureState::ActiveMagic, kActiveMagicHit, kActiveMagicEnd},
    {FigureState::PassiveMagic, kPassiveMagicHit, kPassiveMagicEnd},
    {FigureState::ActiveSkill, kActiveSkillHit, kActiveSkillEnd},
    {FigureState::PassiveSkill, kPassiveSkillHit, kPassiveSkillEnd},
};

// A hero looks like the unit that its picture id names, as its icon does.
const zhanhunziyuaninfo* figureResource(std::uint32_t id, FigureKind kind) {
    if (kind != FigureKind::Hero) return getUnitResource(id, kind);
    const UnitInfo* unit = GetUnitInfoByid(id);
    return unit ? getUnitPictureResource(*unit) : nullptr;
}

}  // namespace

Ref<CAvatar> CAvatar::create(std::uint32_t id, FigureKind kind, float scale) {
    return make<CAvatar>(id, kind, scale);
}

void CAvatar::createAvatar(std::uint32_t id, FigureKind kind) {
    if (const auto files = figureFilesOf(figureResource(id, kind))) createAnim(files->armature, files->fileBase);
}

// `make` calls this after `createAvatar`, since the groups are looked up on the figure itself.
void CAvatar::refreshAnimationNum() {
    m_readyNames = movementsOfGroup(*this, kReadyNames);
    m_attackNames = movementsOfGroup(*this, kAttackNames);
    m_magicNames = movementsOfGroup(*this, kMagicNames);
    m_skillNames = movementsOfGroup(*this, kSkillNames);
}

void CAvatar::start(std::string_view movement, int loop, FigureState state) {
    if (!hasMovement(movement)) return;
    play(movement, loop);
    m_state = state;
}

// Skips the check in `start`, so the state becomes Idle even for a figure without this movement. A
// finished chain therefore never leaves its attack or skill state behind.
void CAvatar::playIdle() {
    play(kIdle, kLoop);
    m_state = FigureState::Idle;
}

void CAvatar::playRun() {
    start(kRun, kLoop, FigureState::Running);
}

void CAvatar::playReady(int level) {
    if (m_readyNames.empty()) return;
    // The empty test above keeps `size() - 1` from wrapping round. With three ready movements,
    // level 4 gives index 2, "ready_b". Looping depends on the level asked for and not on the
    // index, so level 2 on a figure that has only "ready" loops it.
    const auto index = std::min(static_cast<std::size_t>(level), m_readyNames.size() - 1);
    start(m_readyNames[index], level == 0 ? kOnce : kLoop, FigureState::Ready);
}

void CAvatar::playHurt() {
    start(kHurt, kOnce, FigureState::Hurt);
}

void CAvatar::playWin() {
    start(kWin, kOnce, FigureState::Winning);
}

void CAvatar::playLose() {
    start(kLose, kOnce, FigureState::Losing);
}

void CAvatar::playLoseIdle() {
    start(kLoseIdle, kLoop, FigureState::LyingBeaten);
}

void CAvatar::playOpen() {
    start(kOpen, kOnce, FigureState::Opening);
}

void CAvatar::playClose() {
    start(kClose, kOnce, FigureState::Closing);
}

void CAvatar::playTouch() {
    start(kTouch, kOnce, FigureState::Touched);
}

void CAvatar::setTargets(const Targets& targets) {
    m_targets.assign(targets.begin(), targets.end());
}

void CAvatar::playAttack(const Targets& targets) {
    startChain(targets, FigureState::Attacking);
}

void CAvatar::playActiveSkill(const Targets& targets, bool skillForm) {
    startChain(targets, skillForm && !targets.empty() ? FigureState::ActiveSkill : FigureState::ActiveMagic);
}

void CAvatar::playPassiveSkill(const Targets& targets, bool skillForm) {
    startChain(targets, skillForm && !targets.empty() ? FigureState::PassiveSkill : FigureState::PassiveMagic);
}

// A figure without movements in the group starts nothing and reports neither hit nor end, though
// the targets are still replaced.
void CAvatar::startChain(const Targets& targets, FigureState state) {
    setTargets(targets);
    const Movements movements = movementsOf(state);
    if (!movements.empty()) start(movements.front(), kOnce, state);
}

CAvatar::Movements CAvatar::movementsOf(FigureState state) const {
    switch (state) {
        case FigureState::Attacking: return m_attackNames;
        case FigureState::ActiveMagic:
        case FigureState::PassiveMagic: return m_magicNames;
        case FigureState::ActiveSkill:
        case FigureState::PassiveSkill: return m_skillNames;
        default: return {};
    }
}

// With three attack movements the hits carry 0 and 1, so 3 - 2 = 1 is the last one, and the end
// carries kNoHit and is none. With a single movement the end carries 0 and counts as the last hit.
bool CAvatar::isLastHit(unsigned event, int index) const {
    for (const Chain& chain : kChains) {
        if (event == chain.end) return index != kNoHit;
        if (event == chain.hit) return index == std::ssize(movementsOf(chain.state)) - 2;
    }
    return false;
}

void CAvatar::onMovementEvent(Armature* armature, std::string_view type, std::string_view movement) {
    // Playing the next movement may replace the text that `movement` refers to.
    const std::string completed(movement);
    if (armature == getArmature() && isComplete(type)) {
        // An attack movement is thus reported as an attack whatever state the figure was in. Magic
        // and skill movements get no such correction and rely on the state set when they started.
        if (std::ranges::count(m_attackNames, completed) > 0) m_state = FigureState::Attacking;
        for (const Movements movements : {m_attackNames, m_magicNames, m_skillNames})
            advanceChain(movements, completed);
        if (completed == kWin) playIdle();
        // A figure without "loseidle" stays in the Losing state.
        if (completed == kLose) playLoseIdle();
    }
    // The base class also gets events of other armatures, which the steps above ignore.
    CAnim::onMovementEvent(armature, type, completed);
}

void CAvatar::advanceChain(Movements movements, std::string_view completed) {
    const auto step = std::ranges::find(movements, completed);
    if (step == movements.end()) return;

    // A chain that was not started as an attack or a skill runs to its end unreported.
    const bool reported = movementsOf(m_state).data() == movements.data();
    // Groups are told apart by where their names are stored. A state outside the chains gives an
    // empty span, which cannot match a group that contains the completed step.
    const Chain* chain = reported ? std::ranges::find(kChains, m_state, &Chain::state) : nullptr;
    if (std::next(step) != movements.end()) {
        // Played before the report, so that whatever the screen starts on this figure in its
        // callback is not replaced by the next step. For three movements, the end of the first
        // plays the second and reports hit 0, and the end of the second plays the third and
        // reports hit 1.
        play(*std::next(step), kOnce);
        if (chain) report(chain->hit, static_cast<int>(step - movements.begin()));
        hurtTargets();
        return;
    }

    const bool isOnlyStep = movements.size() == 1;
    playIdle();
    if (isOnlyStep) hurtTargets();
    // Cleared before the report, because the callback may start a new chain with targets of its
    // own.
    m_targets.clear();
    if (chain) report(chain->end, isOnlyStep ? 0 : kNoHit);
}

void CAvatar::hurtTargets() {
    for (const WeakRef<CAvatar>& target : m_targets) {
        // Targets are held weakly, so a figure that has gone since the chain began is skipped.
        if (target) target->playHurt();
    }
}

void CAvatar::report(FigureEvent event, int index) {
    // The reference keeps the layer alive during the callback; a figure without a layer reports
    // nothing.
    if (const Ref<ILayer> layer = getLayer()) layer->callback_avatar(this, event, index);
}

// The level is not clamped as in `playReady`: one beyond the figure's last movement gives false.
bool CAvatar::isReadyComplete(std::string_view type, std::string_view movement, int level) const {
    return isComplete(type) && isAt(m_readyNames, level, movement);
}

bool CAvatar::isReadyLoopComplete(std::string_view type, std::string_view movement, int level) const {
    return isLoopComplete(type) && isAt(m_readyNames, level, movement);
}

bool CAvatar::isIdleLoopComplete(std::string_view type, std::string_view movement) {
    return isLoopComplete(type) && movement == kIdle;
}

bool CAvatar::isRunLoopComplete(std::string_view type, std::string_view movement) {
    return isLoopComplete(type) && movement == kRun;
}

bool CAvatar::isHurtComplete(std::string_view type, std::string_view movement) {
    return isComplete(type) && movement == kHurt;
}

bool CAvatar::isWinComplete(std::string_view type, std::string_view movement) {
    return isComplete(type) && movement == kWin;
}

bool CAvatar::isLoseComplete(std::string_view type, std::string_view movement) {
    return isComplete(type) && movement == kLose;
}

bool CAvatar::isLoseIdleComplete(std::string_view type, std::string_view movement) {
    return (isComplete(type) || isLoopComplete(type)) && movement == kLoseIdle;
}

bool CAvatar::isItemOpenComplete(std::string_view type, std::string_view movement) {
    return isComplete(type) && movement == kOpen;
}

bool CAvatar::isItemCloseComplete(std::string_view type, std::string_view movement) {
    return isComplete(type) && movement == kClose;
}

bool CAvatar::isBuffTouchComplete(std::string_view type, std::string_view movement) {
    return isComplete(type) && movement == kTouch;
}

}  // namespace kavo
