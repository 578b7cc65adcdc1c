/*
 * Puts a priced question over a screen and sends the upgrade request when the player accepts. Both
 * entry points work out a price and a purpose and leave the dialog to one helper, since opening a
 * room and raising its course use the same request. No room record is changed here.
 */
#include "equipment/training/RoomOffers.h"

#include "core/net/Packet.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "equipment/training/TrainingMessages.h"
#include "equipment/training/TrainingRules.h"
#include "ui/auto_play_audio.h"
#include "ui/circlescene.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {
namespace {

void offer(Node& screen, std::uint8_t room, std::uint32_t price, std::string_view purpose) {
    constexpr int kFontSize = 16;
    // The room is captured by value, as the answer comes after this function has returned.
    const auto accept = [room] {
        playSound(sound::kConfirm);
        sendWithCircle(upgradeRoomRequest(room));
    };
    CDlgReSureTip* question =
        screen.addChild(CDlgReSureTip::create("", accept, [] { playSound(sound::kCancel); }), 100);

    CCNodePastry& text = *question->getNodePastry();
    text.setHorizontalAlignment(TextAlignment::Center);
    text.enableMultLine(true);
    text.begin();
    text.pushtxt(getStringByName("dlg_train_tip_0"), kFontSize);
    text.pushpic("tower/chuzhen_tower_shuijin.png");
    text.pushtxt(formatText("%d", price), kFontSize, {253, 205, 18});
    text.pushsize(5);
    text.pushtxt(purpose, kFontSize);
    text.end();
    // The size is taken last, once the text is complete.
    question->resetDlgSize();
}

}  // namespace

void offerRoom(Node& screen, std::uint8_t room) {
    offer(screen, room, roomPrice(room), getStringByName("dlg_train_tip_1"));
}

void offerNextCourse(Node& screen, std::uint8_t room) {
    const serverScarecrowInfo* record = findTrainingRoom(room);
    if (!record) return;
    const Course* present = findCourse(record->course);
    const Course* next = findCourse(record->course + 1);
    if (!present || !next) return;
    // The price goes by the course being left: a step from course 2 to 3 costs the upgradePrice of
    // course 2.
    offer(screen, room, upgradePrice(*present),
          formatKey("dlg_train_tip_2", getStringByName(present->nameKey), getStringByName(next->nameKey)));
}

}  // namespace kavo
