/*
 * Each event enters through setCurUnitStep(): mayEnter() checks it against the current step, and
 * enter() moves on and returns the screen's cue.
 */
#include "equipment/training/EndSequence.h"

#include <utility>

#include "equipment/training/TrainingRules.h"

namespace kavo {

using enum EndSequence::Step;

EndSequence::Cue EndSequence::setCurUnitStep(Step step, std::uint8_t room) {
    // Returns before touching anything, so a room of a later page does not disturb a running
    // sequence.
    if (room >= kRoomsPerPage) return Cue::None;
    if (step == Started) {
        breakStep();
        m_room = room;
    } else if (m_room != room || !mayEnter(step)) {
        breakStep();
        return Cue::None;
    }
    return enter(step);
}

bool EndSequence::mayEnter(Step step) const {
    switch (step) {
        case Sliding: return m_step == Started;
        case LevelUpPlaying: return m_step == Sliding;
        case LevelUpDone: return m_step == LevelUpPlaying;
        // Straight from Sliding when no level effect has started.
        case BarDone: return m_step == Sliding || m_step == LevelUpPlaying || m_step == LevelUpDone;
        case ClosingDone: return m_step == Closing;
        default: return false;
    }
}

EndSequence::Cue EndSequence::enter(Step step) {
    if (step == BarDone && m_step == LevelUpPlaying) {
        // The bar has arrived during the level effect. The flag keeps that fact until LevelUpDone,
        // which then starts the closing effects itself.
        m_barDoneEarly = true;
        return Cue::None;
    }
    if (step == BarDone || (step == LevelUpDone && std::exchange(m_barDoneEarly, false))) {
        m_step = Closing;
        return Cue::PlayClosingEffects;
    }
    m_step = step == ClosingDone ? Over : step;
    return m_step == Over ? Cue::Redraw : Cue::None;
}

bool EndSequence::CurUnitStepOver(std::uint8_t room) const {
    // With no sequence running, every room counts as over.
    return !m_room || (m_room == room && m_step == Over);
}

}  // namespace kavo
