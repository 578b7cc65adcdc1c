/*
 * Drives the daily task screen against the test server: points and boxes, shortcuts, refused
 * rewards and the summary of a grant. One way in is to count tasks in the server's account through
 * perform() and then open the screen from the lobby. The other is to push a reply at the open
 * screen without any request. Tests that change g_tables.dailyTasks do so before open(), since the
 * screen is built from those rows.
 */
#include <gmock/gmock.h>

#include "battle/BattleStart.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"
#include "core/net/Requests.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "equipment/skills/CLayerSkillLearn.h"
#include "equipment/stones/CLayerStone.h"
#include "main/lobby/CLayerLobby2.h"
#include "roster/growth/CLayerEvolve.h"
#include "roster/list/CLayerSoulList.h"
#include "server/Context.h"
#include "server/player/DailyTasks.h"
#include "shop/CLayerShop.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "shop/daily/CLayerDaily.h"
#include "shop/spa/CLayerSpa.h"
#include "social/friends/LayerFriendList.h"
#include "support/MainTest.h"
#include "ui/widgets/CCNodePastry.h"
#include "world/activity/CLayerActivity.h"
#include "world/dispatch/CLayerDispatch.h"
#include "world/elite/LayerEliteChallenge.h"
#include "world/map/CLayerMap.h"
#include "world/map/CMapDetail.h"
#include "world/mining/CLayerMining.h"
#include "world/tower/LayerTower.h"
#include "world/worldboss/CLayerBoss.h"

namespace kavo::test {
namespace {

constexpr int kLobbyButton = 9;

class DailyTasksTest : public MainTest {
protected:
    void open() { tap(button(kLobbyButton).in<CLayerLobby2>()); }
    static Query box(int index) { return button(CLayerDaily::kFirstBoxButton + index).in<CLayerDaily>(); }

    // Counts the task in the server's account, not in the client's data. The fixed dice seed and
    // kStartTime keep the outcome the same from run to run.
    void perform(TaskId task, std::uint32_t times) {
        editAccount([&](server::Account& account) {
            server::Dice dice(1);
            server::Context context{account, g_tables, dice, kStartTime};
            countTask(context, task, times);
        });
    }
};

TEST_F(DailyTasksTest, PointsOpenEachBoxOnce) {
    perform(TaskId::StoryBattle, 9);
    perform(TaskId::WorldBoss, 1);
    perform(TaskId::Tower, 1);
    perform(TaskId::Sweep, 2);
    open();
    EXPECT_TRUE(sees(textKey("qmv_dlg_daily_1", 25, 135)));
    // Nine battles were counted, yet the row reads 5/5, because the progress shown is capped at
    // the task's target.
    EXPECT_TRUE(sees(textKey("qmv_dlg_daily_get", 5, 5)));
    // At 25 points the first box is still closed. The client refuses the tap by itself, so no
    // OpenDailyBox may have gone out.
    tap(box(0));
    EXPECT_TRUE(sees(textKey("msg_dailytask_error2")));
    EXPECT_TRUE(sent(msg::OpenDailyBox).empty());
    tap(button(CLayerDaily::kBackButton).in<CLayerDaily>());
    EXPECT_EQ(sent(msg::DailyProgress).size(), 2u);

    // The alchemy request is sent directly, without its screen. It counts as a task too and brings
    // the points that box 0 lacked, so the tap refused at 25 points now opens it.
    g_pNetMsgHandler->SendMsg(Packet(msg::Alchemy).writeU8(1).writeU8(0));
    open();
    const std::uint32_t gold = g_pMyInfo->gold;
    tap(box(0));
    waitFor(picture("bonus/newdaily/map_packs_meirirenwu_30open.png"));
    EXPECT_EQ(g_pMyInfo->gold, gold + 30000);
    EXPECT_THAT(shownMovements(*find<CLayerDaily>()), testing::Contains("lingquchenggong_eft"));
    stepSeconds(3);
    screenshot("daily_tasks");
    // A box that is already open is refused without asking the server: the number of requests
    // stays at 1.
    tap(box(0));
    EXPECT_TRUE(sees(textKey("msg_dailytask_error4")));
    EXPECT_EQ(sent(msg::OpenDailyBox).size(), 1u);
}

TEST_F(DailyTasksTest, ShortcutsReachTheirFeatures) {
    const std::pair<std::uint32_t, Query> shortcuts[]{
        {1, ofClass<CLayerMap>()},         {2, ofClass<CLayerActivity>()},
        {3, ofClass<LayerTower>()},        {10, ofClass<CLayerLianjin>()},
        {13, ofClass<CLayerEvolve>()},     {14, ofClass<LayerFriendList>()},
        {16, ofClass<CLayerSoulList>()},   {19, ofClass<CDlgWeaponReplaceSel>()},
        {21, ofClass<CLayerShop>()},       {4, ofClass<CLayerDispatch>()},
        {5, ofClass<CLayerBoss>()},        {7, ofClass<LayerEliteChallenge>()},
        {11, ofClass<CLayerMining>()},     {8, ofClass<CLayerSpa>()},
        {6, ofClass<CLayerMap>()},         {9, ofClass<CLayerStone>()},
        {12, ofClass<CLayerSkillLearn>()}, {15, ofClass<CLayerSoulList>()},
        {17, ofClass<CLayerSoulList>()},   {18, ofClass<CDlgWeaponReplaceSel>()},
        {20, ofClass<CDragonBigMap>()},    {22, ofClass<CLayerLobby2>()},
    };
    // A task that the pack has no icon for, and that leads nowhere.
    expectMissing("bonus/newdaily/meiritask_22.png");
    for (const auto& [taskId, screen] : shortcuts) {
        SCOPED_TRACE(taskId);
        // With a single row in the table, kShortcutButton can only match the button of the task
        // being tried.
        g_tables.dailyTasks = {{taskId, "Task", 1, 5}};
        // Set again on each pass, so that no pass depends on what an earlier screen left in it.
        g_nCombatMapID = 10'002'001;
        open();
        tap(button(TaskRow::kShortcutButton).in<CLayerDaily>());
        stepSeconds(1);
        EXPECT_TRUE(sees(screen));
        EXPECT_FALSE(sees<CLayerDaily>());
        EXPECT_FALSE(sees<CMapDetail>());
        // The next open() taps a lobby button, so each pass has to end in the lobby.
        state().goTo(LAYER_LOBBY);
        stepSeconds(1);
    }
}

TEST_F(DailyTasksTest, RefusalsShowTheirTipsOverAnEmptyTable) {
    g_tables.dailyTasks.clear();
    open();
    EXPECT_FALSE(sees(tag(CLayerDaily::kPointsBar).in<CLayerDaily>()));
    // OpenDailyBox begins with its result byte, while DailyTaskReward carries a U32 ahead of it.
    // There a result of 0 is a grant, as the next two tests use it.
    const std::pair<Packet, const char*> refusals[]{
        {Packet(msg::OpenDailyBox).writeU8(1), "msg_dailytask_error1"},
        {Packet(msg::OpenDailyBox).writeU8(2), "msg_dailytask_error2"},
        {Packet(msg::OpenDailyBox).writeU8(3), "msg_dailytask_error3"},
        {Packet(msg::DailyTaskReward).writeU32(30).writeU8(1), "qmv_dlg_daily_2"},
        {Packet(msg::DailyTaskReward).writeU32(30).writeU8(2), "qmv_dlg_daily_3"},
    };
    for (const auto& [reply, tip] : refusals) {
        push(reply);
        EXPECT_TRUE(sees(textKey(tip)));
    }
}

TEST_F(DailyTasksTest, TheSummaryListsOnlyWhatWasGranted) {
    open();
    using Grant = std::array<std::uint32_t, 7>;
    // The 0 in second place gives no line, and neither do the 1 and 3 in fifth and sixth. What
    // remains is 500, the pair 10009 and 2, and 20, which make the three lines expected below.
    push(Packet(msg::DailyTaskReward).writeU32(30).writeU8(0) << Grant{500, 0, 10009, 2, 1, 3, 20});
    EXPECT_EQ(waitFor<CDlgReSureTip>().getNodePastry()->getString(),
              "Gold: 500\nWar soul: " + GetUnitInfoByid(10009)->name + "X2\nStamina: 20\n");
    screenshot("daily_summary");
}

// A grant that the server repeats leaves one summary, of the last.
TEST_F(DailyTasksTest, ARepeatedGrantShowsOneSummary) {
    open();
    waitFor<CLayerDaily>();
    using Grant = std::array<std::uint32_t, 7>;
    // The amount differs in each packet, so "Gold: 500" can only come from the last one. The
    // packets are queued first and the single step() afterwards lets the client take them
    // together.
    for (std::uint32_t gold = 1; gold <= 500; ++gold) {
        server().push(Packet(msg::DailyTaskReward).writeU32(30).writeU8(0) << Grant{gold, 0, 0, 0, 0, 0, 0});
    }
    step();
    EXPECT_EQ(count(ofClass<CDlgReSureTip>()), 1u);
    EXPECT_EQ(waitFor<CDlgReSureTip>().getNodePastry()->getString(), "Gold: 500\n");
}

}  // namespace
}  // namespace kavo::test
