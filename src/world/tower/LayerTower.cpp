/*
 * Runs the tower screen: it sends the player's choices to the server and draws what comes back.
 * init builds the widgets and asks for the state; the reply fills m_state, from which reflashUI
 * draws the floors, labels and counters. Replies arrive in PaserMsg, and those to a reset or a
 * sweep overwrite just the fields they carry. A sweep changes m_state at once but leaves the
 * floors alone until onSweepShown, so screen and state differ while the show runs.
 */
#include "world/tower/LayerTower.h"

#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "roster/team/CLayerSouls.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCNodePastry.h"
#include "ui/widgets/CCheckBox.h"
#include "world/BattleEntry.h"
#include "world/tower/LayerAutoTower.h"
#include "world/tower/SweepList.h"
#include "world/tower/TowerLook.h"

namespace kavo {
namespace {

using Activity_Tower::cengguan;
using Activity_Tower::getcengguan;

constexpr int kForegroundZ = 4;
constexpr int kMenuPriority = -129;

// A reply that was cut short would read as a balance of 0.
void storeCrystals(const Packet& reply, std::uint32_t crystals) {
    if (reply.wasShort()) return;
    g_pMyInfo->crystals = crystals;
    if (CLayerMain* frame = mainFrame()) frame->reSetMoney();
}

void showReward(std::uint32_t mapId, std::uint8_t stars) {
    // A floor's last stage is known by its successor: 9003010 is floor 3, stage 10, and one step
    // on is floor 4, stage 1, whereas 9003009 leads to stage 10 and gives no tip. The text is read
    // when the delay is over, not when setBattleRes is called.
    const bool floorCompleted = stars != 0 && getcengguan(mapId).plus(1).stage == 1;
    if (floorCompleted) circlescene::createquicktip(g_pMyInfo->battleResultText);
}

}  // namespace

bool LayerTower::init() {
    buildScreen({.file = "tower/tower.xml", .animLayer = "LayerTower", .menuZ = kForegroundZ});
    menu()->setTouchPriority(kMenuPriority);
    addTitleEffect();
    setTextKey(this, kCurrentCaption, "qmv_dlg_titlename_10");
    setTextKey(this, kBestCaption, "qmv_dlg_titlename_11");
    preparePositionLabel(*widget<Label>(this, kCurrentLabel), "qmv_dlg_titlename_12");
    preparePositionLabel(*widget<Label>(this, kBestLabel), "qmv_dlg_titlename_13");

    bindCloseButton(this, kBackButton);
    bindButton(this, kResetButton, [this] { onReSetClicked(); });
    bindButton(this, kBeginButton, [this] { onbeginClick(); });
    bindButton(this, kLineupButton, [this] { addChild(CLayerSouls::create(), 200); });
    // A click needs no action of its own, because onbeginClick reads the box when the button is
    // pressed.
    const auto onlyToggle = [] {};
    m_autoBox = bindCheckBox(this, kAutoBox, onlyToggle, sound::kConfirm);

    sendWithCircle(Packet(msg::TowerState));
    return true;
}

void LayerTower::setBattleRes(std::uint32_t mapId, std::uint8_t stars) {
    scheduleOnce("showReward", 0.5f, [mapId, stars] { showReward(mapId, stars); });
}

void LayerTower::onSweepShown() {
    m_autoBox->SetCheck(false);
    reflashUI();
}

void LayerTower::reflashUI() {
    reflashPro();
    reflashDown();
}

void LayerTower::reflashPro() {
    for (int floor = 1; floor <= Activity_Tower::kFloors; ++floor) {
        // The floor nodes carry the tags 100 to 900, so floor 3 is found under 300.
        showTowerFloor(*widget(this, floor * kFloorStep), floor, getcengguan(m_state.current));
    }
}

void LayerTower::reflashDown() {
    setText(this, kCurrentLabel, positionText(getcengguan(m_state.current)));
    setText(this, kBestLabel, positionText(getcengguan(m_state.best)));
    showFreeSweeps(richText(kSweepsText, {138, 211, 25, 28}), m_state.freeSweeps);
    showResetsLeft(richText(kResetsText, {138, 187, 165, 15}), m_state.resets);
}

CCNodePastry& LayerTower::richText(Tag tag, const Rect& box) {
    auto* text = findWidget<CCNodePastry>(this, tag);
    // Created on the first call and found by its tag afterwards, so a later call with another box
    // would not move it.
    if (!text) {
        text = addAt(this, CCNodePastry::create(), corner(box.x, box.y, kForegroundZ, tag));
        text->setContentSize(box.size());
    }
    text->setHorizontalAlignment(TextAlignment::Left);
    return *text;
}

void LayerTower::onReSetClicked() const {
    // With nothing cleared the position is floor 1, stage 0, which counts 0, and no request goes
    // out.
    if (getcengguan(m_state.current).clearedCount() > 0) {
        sendWithCircle(Packet(msg::ResetTower));
    } else {
        showTip("dlg_tower_tip18");
    }
}

void LayerTower::onbeginClick() const {
    const bool sweep = m_autoBox->isChecked();
    const std::uint32_t next = getcengguan(m_state.current).plus(1).mapId();
    // Map ids sort like positions because the floor weighs 1000: 9002010 < 9003001. A sweep needs
    // a best position above the current one; with both equal a ticked box leads to the tip, even
    // if a battle could still be fought.
    if (sweep && m_state.current < m_state.best) {
        // After 9009010 the next position would be floor 10, stage 1, or 9010001, which lies above
        // kLastMapId and so leads to the tip as well.
        sendWithCircle(Packet(msg::SweepTower));
    } else if (!sweep && next <= Activity_Tower::kLastMapId) {
        requestBattle(next);
    } else {
        showTip("dlg_tower_tip16");
    }
}

void LayerTower::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    const MessageId id{main, sub};
    if (id == msg::TowerState) {
        onState(packet);
    } else if (id == msg::ResetTower) {
        onReset(packet);
    } else if (id == msg::SweepTower) {
        onSweep(packet);
    } else if (id == msg::FinishTowerSweep) {
        const Activity_Tower::FinishReply reply = Activity_Tower::readFinishReply(packet);
        // Finishing a sweep early touches nothing but the balance; the position was already taken
        // over from the sweep's own reply.
        if (reply.result == Activity_Tower::SweepResult::Done) storeCrystals(packet, reply.crystals);
    }
}

void LayerTower::onState(Packet& packet) {
    circlescene::hidecircle();
    m_state = Activity_Tower::readTowerState(packet);
    reflashUI();
}

void LayerTower::onReset(Packet& packet) {
    using Activity_Tower::ResetResult;
    // Comes before the early return, so that the circle goes away whatever the result is.
    circlescene::hidecircle();
    const Activity_Tower::ResetReply reply = Activity_Tower::readResetReply(packet);
    if (reply.result == ResetResult::Refused) showTip("dlg_tower_tip12");
    if (reply.result != ResetResult::Done) return;
    // This is 9001000, the position with nothing cleared. The best position and the free sweeps
    // stay, as the reply has no field for them.
    m_state.current = cengguan{}.mapId();
    m_state.resets = reply.resets;
    storeCrystals(packet, reply.crystals);
    reflashUI();
}

void LayerTower::onSweep(Packet& packet) {
    using Activity_Tower::SweepResult;
    circlescene::hidecircle();
    const Activity_Tower::SweepReply reply = Activity_Tower::readSweepReply(packet);
    switch (reply.result) {
        case SweepResult::Done:
            // A sweep can win units, so the list is requested again.
            sendRequest(msg::UnitList);
            storeCrystals(packet, reply.crystals);
            showSweep(reply);
            break;
        case SweepResult::Refused: showTip("dlg_tower_tip13"); break;
        case SweepResult::NoCrystals: showTip("dlg_tower_tip14"); break;
        // No tip here: the fresh state replaces m_state as a whole and redraws the screen.
        case SweepResult::OutOfStep: sendWithCircle(Packet(msg::TowerState)); break;
    }
}

// The floors are redrawn only when the show is over.
void LayerTower::showSweep(const Activity_Tower::SweepReply& reply) {
    // Stores the new position and keeps the old one, which the show needs as its starting point.
    const std::uint32_t from = std::exchange(m_state.current, reply.current);
    m_state.best = std::max(m_state.best, reply.current);
    m_state.freeSweeps = reply.freeSweeps;
    // The handle is emptied first, and the locked reference keeps the old show alive until its
    // removal has returned.
    if (const Ref<LayerAutoTower> shown = std::exchange(m_sweepShow, nullptr).lock()) shown->removeFromParent();
    m_sweepShow = openModal(this, LayerAutoTower::create(from, reply.current, reply.rewards), {.z = 10});
}

}  // namespace kavo
