/*
 * Shows the training rooms and sends the requests to open, start, accelerate, finish and upgrade
 * them or helps offer these. The state lives in g_pMyInfo->trainingRooms; this class keeps only
 * the chosen room and page, and redraws from the records after a reply. Taps lead to a request,
 * PaserMsg() brings the answer, and isGranted() ends the wait and sorts out refusals. m_figures
 * handles the figures and m_progress the level bar. When a training of the shown room ends,
 * m_progress may celebrate first, and the redraw then waits until it calls back.
 */
#include "equipment/training/HeroTraining.h"

#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/training/RoomOffers.h"
#include "equipment/training/RoomSlot.h"
#include "equipment/training/TrainingMessages.h"
#include "equipment/training/TrainingRefusals.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/list/CLayerSoulList.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CountdownLabel.h"

namespace kavo {
namespace {

// These numbers are looked up in the loaded layout, so they must change together with
// herotraining.xml.
enum Tag {
    kBackButton = 1,
    kUpgradeButton = 2,
    kCoursePicture = 3,
    kAccelerateButton = 5,
    kCourseTimePicture = 6,
    kCountdown = 7,
    kStand = 12,
    kReceiveButton = 15,
    kGainedText = 2000,
    kTitle = 3028,
};

enum GuideStepNumber { kGuideRoom = 3, kGuideAccelerate = 6, kGuideSummary = 7, kGuideLeave = 8 };

// The effect is shown through the main frame and not by this screen, so hiding or leaving the
// screen has to take it down explicitly.
void hideUpgradeEffect() {
    if (CLayerMain* frame = mainFrame()) frame->hideDaocaorenUpdateEft();
}

// Ends the wait for a reply, and explains a refusal.
bool isGranted(const Packet& reply, std::uint8_t result) {
    circlescene::hidecircle();
    if (result != 0) showTrainingRefusal(reply.id(), result);
    return result == 0;
}

}  // namespace

// The header only declares CLayerSoulList; here, where its full type is known, the weak reference
// to it can be built and destroyed.
HeroTraining::HeroTraining() = default;
HeroTraining::~HeroTraining() = default;

bool HeroTraining::init() {
    buildScreen({.file = "herotrain/herotraining.xml", .animLayer = "HeroTraining", .menuZ = 4});
    menu()->setTouchPriority(kEquipmentMenuPriority);
    setTextKey(this, kTitle, "qmv_dlg_titlename_4");
    bindButtons();
    // The figures and the bar are set up before the first refalshUI(), which already draws with
    // them.
    m_figures.createDummies();
    m_progress.prepare();
    // No box is ticked until a room or a page is chosen.
    refalshUI();
    addTitleEffect();
    declareGuide();
    // Moves the bar twenty times a second.
    schedule("progress", 0.05f, [this](float) { m_progress.onProgressTick(m_figures.hero()); });
    // The screen has been drawn from the records at hand; onRooms() draws it again when the reply
    // comes.
    sendWithCircle(Packet(msg::TrainingRooms));
    return true;
}

void HeroTraining::bindButtons() {
    bindButton(
        this, kBackButton, [this] { onBackClicked(); }, sound::kCancel);
    bindButton(this, kUpgradeButton, [this] { offerNextCourse(*this, m_room); });
    bindButton(this, kAccelerateButton, [this] { onAccelerateClicked(); });
    bindButton(this, kReceiveButton, [this] { onReceiveClicked(); });
    for (int slot = 0; slot < kRoomsPerPage; ++slot) {
        bindCheckBox(this, RoomSlot(*this, slot).boxTag(), [this, slot] { onRoomClick(slot); });
    }
}

void HeroTraining::declareGuide() {
    const auto rectOf = [this](int tag) { return GetNodeRect(widget(this, tag)); };
    CLeadMgr& guide = guides();
    guide.declare(kGuideTraining, kGuideRoom, rectOf(RoomSlot(*this, 0).boxTag()), {}, {},
                  getStringByName("tutorial_trainunit1"));
    guide.declare(kGuideTraining, kGuideAccelerate, rectOf(kAccelerateButton), {}, {},
                  getStringByName("tutorial_trainunit3"));
    guide.declare(kGuideTraining, kGuideSummary, {}, "tutorial_trainunit4");
    guide.declare(kGuideTraining, kGuideLeave, returnToMapRect(), {}, {}, getStringByName("returntomap"));
    guide.next(kGuideTraining, kGuideRoom);
}

void HeroTraining::refalshUI() {
    reflashup(true);
    reflashdownslot();
}

// A room can have no record, a record without a hero, or a hero in training. Only the last counts
// as occupied; an empty room still shows its course.
void HeroTraining::reflashup(bool full) {
    const serverScarecrowInfo* record = findTrainingRoom(m_room);
    const bool occupied = record && record->hero != 0;
    showCourse(record);
    m_progress.setVisible(occupied);
    // This shows the accelerate and receive buttons together, so showReceivable() must come after
    // it to hide one of them.
    for (const int tag : {kStand, kAccelerateButton, kReceiveButton, kCountdown}) showWidget(this, tag, occupied);
    if (occupied) {
        showReceivable(hasTrainingEnded(*record));
        if (full) showTrainee(*record);
    } else {
        // A countdown left running could expire later and bring the receive button back in an
        // empty room.
        stopCountdown(widget(this, kCountdown));
        setText(this, kGainedText, " ");
        m_figures.releaseHero();
    }
}

void HeroTraining::showCourse(const serverScarecrowInfo* record) {
    const Course* course = record ? findCourse(record->course) : nullptr;
    m_figures.showDummy(course);
    showWidget(this, kCoursePicture, course != nullptr);
    showWidget(this, kCourseTimePicture, course && record->hero != 0);
    // There is nothing to upgrade to after the last course. Addresses are compared, so
    // findCourse() has to return an element of kCourses and not a copy.
    showWidget(this, kUpgradeButton, course && course != &kCourses.back());
    if (!course) return;
    setPicture(this, kCoursePicture, formatText("%s.png", course->pictureStem));
    setPicture(this, kCourseTimePicture, formatText("%stime.png", course->pictureStem));
}

void HeroTraining::showTrainee(const serverScarecrowInfo& record) {
    if (const ObjectUnitInfo* hero = traineeOf(&record)) {
        m_figures.placeHero(hero->base.unitId, widget(this, kStand)->getPosition());
        m_progress.showAtOnce(*hero);
    } else {
        // The record names a hero, but none was found for it. The room stays occupied, without
        // figure or bar.
        m_figures.releaseHero();
        m_progress.setVisible(false);
    }
    setText(this, kGainedText, formatKey("traincurgainexp", record.gained));
    // When the time runs out the buttons swap on their own, without a message from the server.
    startTrainingCountdown(widget(this, kCountdown), record, [this] { showReceivable(true); });
}

void HeroTraining::showReceivable(bool receivable) {
    showWidget(this, kAccelerateButton, !receivable);
    showWidget(this, kReceiveButton, receivable);
}

void HeroTraining::reflashdownslot() {
    for (int slot = 0; slot < kRoomsPerPage; ++slot) RoomSlot(*this, slot).show(roomAt(slot));
}

void HeroTraining::setRoomBtnType() {
    for (int slot = 0; slot < kRoomsPerPage; ++slot) RoomSlot(*this, slot).setChecked(roomAt(slot) == m_room);
}

// Rooms count from 0 through all pages: slot 2 of page 1 is room 2 + 4 * 1 = 6.
std::uint8_t HeroTraining::roomAt(int slot) const {
    return static_cast<std::uint8_t>(slot + kRoomsPerPage * m_page);
}

void HeroTraining::turnToPage(std::uint8_t page) {
    playSound(sound::kPage);
    // The new page is stored before the slots are drawn, because roomAt() reads it. The current
    // room and the upper panel stay as they are, so after a turn no box may be ticked.
    if (std::exchange(m_page, page) != page) reflashdownslot();
    setRoomBtnType();
}

void HeroTraining::onRoomClick(int slot) {
    guides().finish(kGuideTraining);
    const std::uint8_t room = roomAt(slot);
    if (!isRoomReachable(room)) {
        // Counted from 1, this is the number of the room before.
        showTip("tutorial_train6", room);
        // Takes back the tick of the refused tap; the current room has not changed.
        RoomSlot(*this, slot).setChecked(false);
        return;
    }
    // A second tap on the current room skips the redraw, which would set a sliding bar to its end
    // at once.
    if (std::exchange(m_room, room) != room) {
        m_progress.enterRoom(room);
        refalshUI();
    }
    setRoomBtnType();

    // A room without a record is offered to the player, and an empty one opens the picker, unless
    // its end sequence is still running or a picker is already open. An occupied room is only
    // shown.
    const serverScarecrowInfo* record = findTrainingRoom(room);
    if (!record) {
        offerRoom(*this, room);
    } else if (record->hero == 0 && m_progress.CurUnitStepOver() && !m_picker) {
        openPicker();
    }
}

void HeroTraining::openPicker() {
    // Creating the list empties `g_vecSeluid`, and `setParameter` reads it.
    m_picker = addChild(CLayerSoulList::create(), 99);
    // Heroes in a running training are handed to the list; those whose training has ended are left
    // out.
    for (const serverScarecrowInfo& record : g_pMyInfo->trainingRooms) {
        if (isTrainingRunning(record)) g_vecSeluid.push_back(record.hero);
    }
    m_picker->setParameter(kOnePick, PickRules::Anyone);
    // The owner is the layer whose refreshlayer() receives the answer.
    m_picker->setOwener(this);
}

void HeroTraining::refreshlayer() {
    const std::vector<std::uint32_t> picks = closeSoulPicker(m_picker);
    // Also removes the heroes that openPicker() put in, so that they do not linger in the shared
    // list.
    g_vecSeluid.clear();
    // No pick, or a pick of 0, leaves the room empty and sends nothing.
    if (!picks.empty() && picks.front() != 0) sendWithCircle(startTrainingRequest(m_room, picks.front()));
}

void HeroTraining::onAccelerateClicked() {
    const serverScarecrowInfo* record = findTrainingRoom(m_room);
    // The record is tested again at the tap, since the training may have ended while the button
    // was still in sight. onReceiveClicked() makes the opposite test.
    if (traineeOf(record) && isTrainingRunning(*record)) sendWithCircle(accelerateTrainingRequest(m_room));
}

void HeroTraining::onReceiveClicked() {
    const serverScarecrowInfo* record = findTrainingRoom(m_room);
    if (traineeOf(record) && hasTrainingEnded(*record)) sendWithCircle(finishTrainingRequest(m_room));
}

void HeroTraining::onBackClicked() {
    // Comes before the removal, after which getParent() would no longer give the opener.
    if (auto* opener = dynamic_cast<ILayer*>(getParent())) opener->refreshlayer();
    removeFromParent();
}

void HeroTraining::setVisible(bool visible) {
    LayerDlg::setVisible(visible);
    if (!visible) hideUpgradeEffect();
    if (!m_figures.hero()) return;
    m_figures.hero()->playIdle();
    // Asks for the rooms again on return, but only if a figure stands in the room; otherwise the
    // function has already left.
    if (visible) sendWithCircle(Packet(msg::TrainingRooms));
}

void HeroTraining::onExit() {
    LayerDlg::onExit();
    hideUpgradeEffect();
}

void HeroTraining::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    // m_progress goes first because it holds the callback that redraws the screen; the record is
    // looked up after that.
    m_progress.callback_anim(anim, type);
    const serverScarecrowInfo* record = findTrainingRoom(m_room);
    const bool training = isVisible() && record && record->hero != 0 && !hasTrainingEnded(*record);
    m_figures.callback_anim(anim, type, movementId, training);
}

void HeroTraining::callback_avatar(CAvatar* avatar, unsigned event, int index) {
    m_figures.callback_avatar(avatar, event, index);
}

void HeroTraining::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::TrainingRooms: onRooms(); break;
        case msg::StartTraining: onStarted(packet); break;
        case msg::UpgradeTrainingRoom: onUpgraded(packet); break;
        case msg::AccelerateTraining:
        case msg::FinishTraining: onEnded(packet); break;
        default: break;
    }
}

// Reads the records from the player model and not from the packet, so the model must be up to date
// when this runs.
void HeroTraining::onRooms() {
    for (const serverScarecrowInfo& record : g_pMyInfo->trainingRooms) {
        const ObjectUnitInfo* hero = traineeOf(&record);
        if (hero && isTrainingRunning(record)) m_progress.takeSnapshots(record.room, *hero, hero->exp, record.gained);
    }
    refalshUI();
    circlescene::hidecircle();
}

void HeroTraining::onStarted(Packet& packet) {
    const TrainingStarted reply = readTrainingStarted(packet);
    if (!isGranted(packet, reply.result)) return;
    if (const ObjectUnitInfo* hero = g_pMyInfo->GetObjectUnitInfoByid(reply.hero)) {
        // A training that has just started has gained nothing yet, hence the 0.
        m_progress.takeSnapshots(reply.room, *hero, hero->exp, 0);
    }
    refalshUI();
    guides().finish(kGuideTraining);
    guides().next(kGuideTraining, kGuideAccelerate);
}

void HeroTraining::onUpgraded(Packet& packet) {
    const RoomUpgraded reply = readRoomUpgraded(packet);
    if (!isGranted(packet, reply.result)) return;
    // An upgrade changes the course but not the trainee, so the figure, bar and countdown keep
    // running.
    reflashup(false);
    reflashdownslot();
    if (reply.room != m_room) return;
    // The first course means that the room has just been opened; a higher one is an upgrade and
    // has its effect in the main frame.
    if (reply.course == kCourses.front().level) {
        m_progress.playRoomOpened();
    } else if (reply.course > kCourses.front().level && mainFrame()) {
        mainFrame()->onShowDaocaorenUpdateEft();
    }
}

void HeroTraining::onEnded(Packet& packet) {
    const TrainingEnded reply = readTrainingEnded(packet);
    if (!isGranted(packet, reply.result)) return;
    const ObjectUnitInfo* hero = g_pMyInfo->GetObjectUnitInfoByid(reply.hero);
    // The experience comes from the reply here, whereas onRooms() and onStarted() take it from the
    // hero.
    if (hero) m_progress.takeSnapshots(reply.room, *hero, reply.exp, reply.gained);
    if (packet.id() == msg::AccelerateTraining) {
        zeroCountdowns(reply.room);
        guides().finish(kGuideTraining);
        guides().nextWithCover(kGuideTraining, kGuideSummary);
    }
    // A celebration redraws the screen when it is over.
    const bool celebrating = hero && reply.room == m_room && m_progress.celebrate();
    // Redrawing during a celebration would put the bar at its final place and cut the slide short.
    if (!celebrating) refalshUI();
    // Sent without the waiting circle, since PaserMsg() has no case for this message that would
    // end the wait.
    g_pNetMsgHandler->SendMsg(Packet(msg::UnitUpdate).writeU32(reply.hero));
}

// The redraw may be put off by a celebration, and the old remaining time would run on until then.
// Room 6 is slot 6 % 4 = 2 of page 6 / 4 = 1, and its slot is touched only while that page is
// shown.
void HeroTraining::zeroCountdowns(std::uint8_t room) {
    if (room == m_room) startCountdown(widget(this, kCountdown), 0);
    if (room / kRoomsPerPage == m_page) RoomSlot(*this, room % kRoomsPerPage).zeroCountdown();
}

}  // namespace kavo
