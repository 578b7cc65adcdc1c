/*
 * Shows the day's tasks, points and boxes from the shared record g_pGameInfo->daily. init lays out
 * an empty list and asks for the progress; the replies then make refreshList redraw everything
 * from that record, not from the packet. A click on a box is first judged here and goes to the
 * server only if the box has enough points and is still closed. A task's shortcut removes the
 * screen and hands over to goToTask, together with the activity type that the OpenActivities reply
 * brought.
 */
#include "shop/daily/CLayerDaily.h"

#include <utility>

#include "armature/CEffect.h"
#include "core/data/CGameInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/RewardTables.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "shop/DailyRules.h"
#include "shop/daily/TaskShortcuts.h"
#include "shop/daily/TaskSummary.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "world/activity/OpenActivities.h"

namespace kavo {
namespace {

constexpr std::uint8_t kProgressKnown = 0;
// It plays the movement of its own name.
constexpr std::string_view kClaimEffect = "lingquchenggong_eft";
enum class BoxResult : std::uint8_t { Opened = 0, NoSuchBox = 1, TooFewPoints = 2, OpenedBefore = 3 };
enum class RewardResult : std::uint8_t { Granted = 0, TooFewPoints = 1, TakenBefore = 2 };

// Bit n stands for box n, counted from 0. With claimedBoxes at 5, binary 101, boxes 0 and 2 are
// open, while box 1 gives 5 >> 1 = 2, whose lowest bit is 0.
bool isBoxOpen(std::size_t box) {
    return (g_pGameInfo->daily.claimedBoxes >> box & 1) != 0;
}

}  // namespace

bool CLayerDaily::init() {
    buildScreen({.file = "bonus/newdaily/daily.xml", .animLayer = "everyhuodong", .menuZ = 200});
    menu()->setTouchPriority(1);
    // The index is added to the first tag of a series, so box 2 has button 22 and picture 12.
    for (std::size_t box = 0; box < kDailyBoxPoints.size(); ++box) {
        bindButton(this, kFirstBoxButton + static_cast<int>(box), [this, box] { OnBtnBoxClick(box); });
    }
    bindButton(
        this, kBackButton, [this] { onBtnBackClick(); }, sound::kCancel);

    auto* header = widget<Label>(this, kPointsHeader);
    header->setVerticalAlignment(VerticalAlignment::Center);
    header->setHorizontalAlignment(TextAlignment::Left);
    header->setDimensions({300, 0});

    auto* list = widget<TableView>(this, kTaskList);
    // The list's first row is the pattern for all later ones. Its look has to be taken before the
    // next line empties the list.
    m_rows.copy(rowsOf(list)->GetItem(0));
    setRows(list, {});
    m_claimEffect = addEffect(kClaimEffect, {.at = {240, 400}, .z = 500, .additive = true});

    // The circle turns until a reply in PaserMsg hides it. The activity request goes without one,
    // and m_openActivity stays -1 until its answer.
    sendWithCircle(Packet(msg::DailyProgress));
    sendRequest(msg::OpenActivities);
    return true;
}

void CLayerDaily::refreshList() {
    // The shortcut captures the id alone, so it doesn't depend on the task reference after the row
    // is made.
    fillList(widget<TableView>(this, kTaskList), g_dailytaskinfo, [this](const dailyTask& task) {
        return m_rows.make(task, taskProgress(g_pGameInfo->daily, task.id),
                           [this, taskId = task.id] { OnBtnAttackClick(taskId); });
    });
    showPoints();
    resetBoxType();
}

void CLayerDaily::showPoints() {
    // Kept for OnBtnBoxClick, which thus judges a box by the points on show.
    m_points = dailyPoints(g_pGameInfo->daily);
    const std::int64_t total = mostDailyPoints();
    setText(this, kPointsHeader, formatKey("qmv_dlg_daily_1", m_points, total));

    // With 60 of 120 points the share is 0.5. A total of 0 would divide by zero, so it counts as
    // no share and the bar is hidden.
    const float share = total == 0 ? 0 : static_cast<float>(m_points) / static_cast<float>(total);
    Node* bar = widget(this, kPointsBar);
    setSpriteTexture(bar, "bonus/newdaily/map_packs_exp4.png");
    // Scaling works from the anchor, so the bar grows out of its corner and not from its middle.
    bar->setAnchorPoint(kAnchorCorner);
    bar->setScaleX(share);
    bar->setVisible(share != 0);
}

void CLayerDaily::resetBoxType() {
    for (std::size_t box = 0; box < kDailyBoxPoints.size(); ++box) {
        // A box for 30 points would use map_packs_meirirenwu_30.png while closed and
        // map_packs_meirirenwu_30open.png once claimed, so each value in kDailyBoxPoints needs
        // both pictures.
        setPicture(this, kFirstBoxPicture + static_cast<int>(box),
                   formatText("bonus/newdaily/map_packs_meirirenwu_%d%s.png", kDailyBoxPoints[box],
                              isBoxOpen(box) ? "open" : ""));
    }
}

// Points are tested first, so a box that is short of them gets that tip whatever its claimed bit
// says. The request carries the index counted from 0.
void CLayerDaily::OnBtnBoxClick(std::size_t box) const {
    if (m_points < kDailyBoxPoints[box]) {
        showTip("msg_dailytask_error2");
    } else if (isBoxOpen(box)) {
        showTip("msg_dailytask_error4");
    } else {
        sendWithCircle(Packet(msg::OpenDailyBox).writeU32(static_cast<std::uint32_t>(box)));
    }
}

void CLayerDaily::OnBtnAttackClick(std::uint32_t taskId) {
    removeFromParent();
    goToTask(taskId, m_openActivity);
}

void CLayerDaily::onBtnBackClick() {
    removeFromParent();
    // The reply brings the lobby's badge up to date.
    sendRequest(msg::DailyProgress);
}

void CLayerDaily::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    switch (packet.id()) {
        case msg::DailyProgress:
            // Only progress replies start with this status byte. A known one falls through, so
            // that both kinds of reply end the wait and redraw.
            if (packet.readU8() != kProgressKnown) break;
            [[fallthrough]];
        case msg::DailyTaskList:
            circlescene::hidecircle();
            refreshList();
            break;
        // A reply without an activity for today leaves the type known so far.
        case msg::OpenActivities: m_openActivity = readTodaysActivity(packet).value_or(m_openActivity); break;
        case msg::OpenDailyBox: onBoxOpened(packet); break;
        case msg::DailyTaskReward: onRewardGranted(packet); break;
        default: break;
    }
}

void CLayerDaily::onBoxOpened(Packet& packet) {
    circlescene::hidecircle();
    // A result outside the enum matches no case and shows nothing.
    switch (BoxResult{packet.readU8()}) {
        case BoxResult::Opened:
            showTip("levelGiftSuccess");
            // The reply to this runs refreshList, which brings points, rows and boxes up to date
            // together.
            sendRequest(msg::DailyProgress);
            resetBoxType();
            m_claimEffect->showOnce(kClaimEffect);
            break;
        case BoxResult::NoSuchBox: showTip("msg_dailytask_error1"); break;
        case BoxResult::TooFewPoints: showTip("msg_dailytask_error2"); break;
        case BoxResult::OpenedBefore: showTip("msg_dailytask_error3"); break;
    }
}

void CLayerDaily::onRewardGranted(Packet& packet) {
    circlescene::hidecircle();
    // The packet is read in order: threshold, result, then the grant, which is read only for
    // Granted. The row found may be null; the summary is shown even then.
    DailyReward* reward = findRow(g_pGameInfo->daily.rewards, &DailyReward::threshold, packet.readU32());
    switch (RewardResult{packet.readU8()}) {
        case RewardResult::Granted:
            if (reward) reward->claimed = 1;
            if (const Ref<CDlgReSureTip> shown = std::exchange(m_summary, nullptr).lock()) shown->removeFromParent();
            m_summary = addChild(makeTaskSummary(packet.read<TaskGrant>()), 100);
            resetBoxType();
            break;
        case RewardResult::TooFewPoints: showTip("qmv_dlg_daily_2"); break;
        case RewardResult::TakenBefore: showTip("qmv_dlg_daily_3"); break;
    }
}

// Hides the claim effect when its movement has ended, so the last frame doesn't stay on screen.
// The pointer test leaves other animations alone.
void CLayerDaily::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    if (anim == m_claimEffect && CAnim::isComplete(type)) anim->setVisible(false);
}

}  // namespace kavo
