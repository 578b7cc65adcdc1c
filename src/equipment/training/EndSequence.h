// The order of events when a training ends: the level bar slides, the last level gained has its effect, and once both
// are through the closing effects play. Whatever arrives out of turn abandons the sequence.
#pragma once

#include <cstdint>
#include <optional>

namespace kavo {

class EndSequence {
public:
    enum class Step { Idle, Started, Sliding, LevelUpPlaying, LevelUpDone, BarDone, Closing, ClosingDone, Over };
    // What the screen has to do next.
    enum class Cue { None, PlayClosingEffects, Redraw };

    // Only the rooms of the first page have a sequence.
    Cue setCurUnitStep(Step step, std::uint8_t room);
    void breakStep() { *this = {}; }
    bool CurUnitStepOver(std::uint8_t room) const;

private:
    bool mayEnter(Step step) const;
    Cue enter(Step step);

    std::optional<std::uint8_t> m_room;
    Step m_step = Step::Idle;
    bool m_barDoneEarly = false;
};

}  // namespace kavo
