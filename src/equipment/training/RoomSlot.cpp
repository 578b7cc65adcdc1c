/*
 * Draws a room's record into one box of the screen's layout, finding the widgets by tag on each
 * call instead of keeping pointers. The record is looked up afresh in show, which then picks
 * between a trainee with its countdown, an open but empty room and a locked one, so it can be
 * called again after a change.
 */
#include "equipment/training/RoomSlot.h"

#include <algorithm>

#include "equipment/training/TrainingRules.h"
#include "roster/ObjectUnitInfo.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CCheckBox.h"
#include "ui/widgets/CountdownLabel.h"

namespace kavo {

// The count starts one above the time left and the text runs two behind it: with 10 seconds left
// it starts at 11 and reads 9. The clamp keeps the text at zero for the counts below 2.
void startTrainingCountdown(NodePtr label, const serverScarecrowInfo& room, std::function<void()> onReceivable) {
    // The hero can be received only once the second after the one that reads zero has passed too.
    startCountdown(label, trainingSecondsLeft(room) + 1, std::move(onReceivable),
                   [](std::int64_t seconds) { return longTimetostringTime(std::max<std::int64_t>(seconds - 2, 0)); });
}

// Box 2 has the tag 300, so its countdown, at 5 in the enum, is widget 305.
Node* RoomSlot::part(Widget which) const {
    return widget(m_screen, m_boxTag + which);
}

void RoomSlot::setChecked(bool checked) const {
    widget<CCheckBox>(m_screen, m_boxTag)->SetCheck(checked);
}

void RoomSlot::show(std::uint8_t room) const {
    const serverScarecrowInfo* record = findTrainingRoom(room);
    const Course* course = record ? findCourse(record->course) : nullptr;
    part(kCoursePicture)->setVisible(course != nullptr);
    if (course) setSpriteTexture(part(kCoursePicture), formatText("%s2.png", course->pictureStem));

    const ObjectUnitInfo* hero = traineeOf(record);
    part(kRoomPicture)->setVisible(!hero);
    part(kHeroIcon)->setVisible(hero != nullptr);
    // A closed room keeps its countdown in sight, with nothing to count.
    part(kCountdown)->setVisible(hero || !record);
    // A hero implies a record, since traineeOf gives null for a null record; the dereference below
    // relies on that.
    if (hero) {
        setRoomHero(*hero);
        startTrainingCountdown(part(kCountdown), *record);
    } else {
        stopCountdown(part(kCountdown));
        if (!record) setText(part(kCountdown), "");
        // Rooms count from 0 and their pictures from 01, so room 4 takes the picture numbered 05.
        setSpriteTexture(part(kRoomPicture), record ? formatText("herotrain/knight_school_room_%02d.png", room + 1)
                                                    : "herotrain/knight_school_lock.png");
    }
}

void RoomSlot::setRoomHero(const ObjectUnitInfo& hero) const {
    enum IconTag { kBackground = 1, kPortrait, kJobBadge };
    Node* icon = part(kHeroIcon);
    setPicture(icon, kBackground, qualityFramePicture(hero.base.quality));
    setPicture(icon, kPortrait, formatText("icons/%d_icon.png", hero.base.unitId));
    // A job without a symbol hides the badge, which may still hold the picture of the hero shown
    // before.
    const std::string_view badge = jobSymbolPicture(hero.base.job);
    showWidget(icon, kJobBadge, !badge.empty());
    if (!badge.empty()) setPicture(icon, kJobBadge, badge);
}

void RoomSlot::zeroCountdown() const {
    startCountdown(part(kCountdown), 0);
}

}  // namespace kavo
