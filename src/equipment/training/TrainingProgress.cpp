/*
 * Slides the level bar from the old level to the new one when a training ends, and plays the
 * effects around it. Both ends of the slide are noted by takeSnapshots, then celebrate starts it
 * for the room last entered. Bar ticks and finished effects report steps to the EndSequence, whose
 * cues start the closing effects or call the owner back. The effects exist only after prepare,
 * which must therefore run first.
 */
#include "equipment/training/TrainingProgress.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "battle/figures/CAvatar.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

using Step = EndSequence::Step;

namespace {

// Each plays the movement of its own name.
constexpr std::array<std::string_view, 2> kClosingEffects{"xunlianjieshu_eft", "xunlianjieshu1_eft"};
constexpr std::string_view kLevelUpEffect = "levelup_zhandou_eft";
constexpr std::array<std::string_view, 2> kOpenedEffects{"lingquchenggong_eft", "kaiqichenggong_eft"};

// Effects and movements are paired by index, so both arrays must keep the same order.
void playTogether(const std::array<CEffect*, 2>& effects, const std::array<std::string_view, 2>& movements) {
    for (std::size_t i = 0; i < effects.size(); ++i) effects[i]->showOnce(movements[i]);
}

}  // namespace

TrainingProgress::TrainingProgress(ILayer& screen, std::function<void()> onOver)
    : m_screen(screen), m_onOver(std::move(onOver)), m_bar(screen) {}

void TrainingProgress::prepare() {
    const auto add = [this](std::string_view name, Point at, bool additive = false) {
        return m_screen.addEffect(name, {.at = at, .z = 21, .additive = additive});
    };
    m_closingEffects = {add(kClosingEffects[0], {0, 800}), add(kClosingEffects[1], {0, 800}, true)};
    m_levelUpEffect = add(kLevelUpEffect, {120, 400});
    m_openedEffects = {add(kOpenedEffects[0], {240, 400}), add(kOpenedEffects[1], {240, 400})};
    m_bar.prepare();
}

void TrainingProgress::enterRoom(std::uint8_t room) {
    m_room = room;
    m_sequence.breakStep();
}

void TrainingProgress::takeSnapshots(std::uint8_t room, const ObjectUnitInfo& hero, std::uint32_t exp,
                                     std::uint32_t gained) {
    // There are snapshots for rooms 0 to 3 only; for a higher number nothing is noted and
    // celebrate returns false.
    if (room >= m_snapshots.size()) return;
    // The subtraction is unsigned, and the minimum keeps it from wrapping: 500 experience with 800
    // gained starts the slide at 0.
    m_snapshots[room] = {.before = UnitTransformExp(exp - std::min(gained, exp), hero.base.quality),
                         .after = UnitTransformExp(exp, hero.base.quality)};
}

void TrainingProgress::showAtOnce(const ObjectUnitInfo& hero) {
    const Snapshots snapshots = m_room < m_snapshots.size() ? m_snapshots[m_room] : Snapshots{};
    // The level comes from the hero's present experience, not from the snapshots, and is passed as
    // both start and end.
    const std::uint32_t level = UnitTransformExp(hero.exp, hero.base.quality).level;
    m_bar.setProNum(snapshots.before.percent, snapshots.target(), level, level, false);
}

bool TrainingProgress::celebrate() {
    if (m_room >= m_snapshots.size()) return false;
    const Snapshots& snapshots = m_snapshots[m_room];
    setCurUnitStep(Step::Started);
    // The target is in percent from the start of the old level: from level 5 at 40 to level 7 at
    // 25 it is 2 * 100 + 25, so the bar slides from 40 to 225.
    m_bar.setProNum(snapshots.before.percent, snapshots.target(), snapshots.before.level, snapshots.after.level, true);
    setCurUnitStep(Step::Sliding);
    return true;
}

void TrainingProgress::playRoomOpened() {
    playTogether(m_openedEffects, kOpenedEffects);
}

void TrainingProgress::onProgressTick(CAvatar* figure) {
    // The tick stands first in the condition so that the bar moves on even while the screen is
    // hidden or has no figure; only the cheer and the level-up effect are left out then.
    if (m_bar.tick() && m_screen.isVisible() && figure) {
        figure->playWin();
        if (m_bar.isAtTargetLevel()) {
            m_levelUpEffect->showOnce(kLevelUpEffect);
            setCurUnitStep(Step::LevelUpPlaying);
        }
    }
    if (m_bar.finishIfArrived()) setCurUnitStep(Step::BarDone);
}

void TrainingProgress::callback_anim(CAnim* anim, std::string_view type) {
    if (!CAnim::isComplete(type)) return;
    const bool isClosing = std::ranges::count(m_closingEffects, anim) != 0;
    const bool isLevelUp = anim == m_levelUpEffect;
    if (isClosing || isLevelUp || std::ranges::count(m_openedEffects, anim) != 0) anim->setVisible(false);
    // Each of the two closing effects reports this when it ends, so the step can arrive twice in
    // one celebration.
    if (isClosing) setCurUnitStep(Step::ClosingDone);
    if (isLevelUp) setCurUnitStep(Step::LevelUpDone);
}

void TrainingProgress::setCurUnitStep(Step step) {
    switch (m_sequence.setCurUnitStep(step, m_room)) {
        case EndSequence::Cue::PlayClosingEffects: playTogether(m_closingEffects, kClosingEffects); break;
        // The callback must be set, since calling an empty std::function throws.
        case EndSequence::Cue::Redraw: m_onOver(); break;
        case EndSequence::Cue::None: break;
    }
}

}  // namespace kavo
