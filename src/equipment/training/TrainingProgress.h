// Shows what a trainee has gained: the level bar, and the celebration when its training ends.
#pragma once

#include <array>
#include <functional>

#include "core/data/tables/Levels.h"
#include "equipment/training/EndSequence.h"
#include "equipment/training/ProgressSlideCtrl.h"
#include "equipment/training/TrainingRules.h"
#include "ui/ILayer.h"

namespace kavo {

class TrainingProgress {
public:
    // `onOver` runs when a celebration has played to its end.
    TrainingProgress(ILayer& screen, std::function<void()> onOver);

    // Once the layout is loaded.
    void prepare();
    void setVisible(bool visible) { m_bar.setVisible(visible); }
    // Abandons the celebration of the room before.
    void enterRoom(std::uint8_t room);

    // Notes that the hero in a room has reached `exp` by gaining `gained`.
    void takeSnapshots(std::uint8_t room, const ObjectUnitInfo& hero, std::uint32_t exp, std::uint32_t gained);
    void showAtOnce(const ObjectUnitInfo& hero);
    // False for a room that has no snapshots to slide between.
    bool celebrate();
    bool CurUnitStepOver() const { return m_sequence.CurUnitStepOver(m_room); }
    void playRoomOpened();

    // The figure, if there is one, cheers at each new level.
    void onProgressTick(CAvatar* figure);
    void callback_anim(CAnim* anim, std::string_view type);

private:
    struct Snapshots {
        std::uint32_t target() const { return (after.level - before.level) * 100 + after.percent; }

        UnitLevel before;
        UnitLevel after;
    };

    void setCurUnitStep(EndSequence::Step step);

    ILayer& m_screen;
    std::function<void()> m_onOver;
    ProgressSlideCtrl m_bar;
    EndSequence m_sequence;
    std::array<Snapshots, kRoomsPerPage> m_snapshots{};
    std::uint8_t m_room = 0;

    CEffect* m_levelUpEffect = nullptr;
    std::array<CEffect*, 2> m_closingEffects{};
    std::array<CEffect*, 2> m_openedEffects{};
};

}  // namespace kavo
