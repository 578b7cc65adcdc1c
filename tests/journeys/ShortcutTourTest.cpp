// The ways into screens from a list rather than a button: each daily task's shortcut, and each kind of link that a
// chat line carries (a player's name, a shared war soul, item or achievement, and the stronghold contest's notice),
// with the whisper that a player's name leads to.
#include "Tour.h"
#include "core/data/tables/GameTables.h"
#include "dragoncity/map/CDragonBigMap.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/skills/CLayerSkillLearn.h"
#include "equipment/stones/CLayerStone.h"
#include "roster/growth/CLayerEvolve.h"
#include "shop/daily/TaskId.h"
#include "social/CLayerUserinfo.h"
#include "social/ChatInfo.h"
#include "social/chat/CLayerChat.h"
#include "social/chat/CLayerShowDlg.h"
#include "social/contest/CLayerBattleMap.h"
#include "social/contest/CLayerMainNotice.h"
#include "widgets/EditBox.h"
#include "widgets/ScrollView.h"
#include "world/activity/CLayerActivity.h"
#include "world/dispatch/CLayerDispatch.h"
#include "world/elite/LayerEliteChallenge.h"
#include "world/tower/LayerTower.h"
#include "world/worldboss/CLayerBoss.h"

namespace kavo::test {
namespace {

constexpr int kDailyTasksButton = 9;
constexpr int kConfirmNotice = 3;

// The screen that each daily task's shortcut leads to.
Query screenOfTask(TaskId task) {
    using enum TaskId;
    // Several tasks share a screen, so the screen alone does not tell which shortcut was tapped.
    switch (task) {
        case StoryBattle:
        case Sweep: return ofClass<CLayerMap>();
        case ActivityDungeon: return ofClass<CLayerActivity>();
        case Tower: return ofClass<LayerTower>();
        case Cooperation: return ofClass<CLayerDispatch>();
        case WorldBoss: return ofClass<CLayerBoss>();
        case Elite: return ofClass<LayerEliteChallenge>();
        case Bathe: return ofClass<CLayerSpa>();
        case Divine: return ofClass<CLayerStone>();
        case Alchemy: return ofClass<CLayerLianjin>();
        case Mine: return ofClass<CLayerMining>();
        case LearnSkill: return ofClass<CLayerSkillLearn>();
        case EvolveUnit: return ofClass<CLayerEvolve>();
        case GiveStamina: return ofClass<LayerFriendList>();
        case LevelUpUnit:
        case SellUnit:
        case DecomposeUnit: return ofClass<CLayerSoulList>();
        case StrengthenWeapon:
        case EvolveWeapon: return ofClass<CDlgWeaponReplaceSel>();
        case DragonFight: return ofClass<CDragonBigMap>();
        case Summon: return ofClass<CLayerShop>();
    }
    // Reached by an id that has no case above. The test has by then waited for the daily list to
    // go, so such a task fails while waiting for it to come back.
    return ofClass<CLayerDaily>();
}

// The tests start in the lobby and go through a list or the chat to a target screen. Each waits
// for the old layer to go or the new one to come before its next touch, since a query is answered
// from what is on screen at that moment.
class ShortcutTourTest : public Tour {
protected:
    // Needs the main frame on screen, so call it after enterLobby().
    void openChat() {
        tap(button(CLayerMain::kChatRoomButton).in<CLayerMain>());
        waitFor<CLayerChat>();
        stepSeconds(0.6f);
    }
};

// Every round is a full trip: open the list, take one row's shortcut, check the screen and return
// to the lobby. The list closes behind each shortcut, so it has to be opened anew for the next
// row.
TEST_F(ShortcutTourTest, EveryDailyTaskShortcutOpensItsScreen) {
    enterLobby();
    // With an empty table the loop would check nothing and the test would pass.
    ASSERT_FALSE(g_tables.dailyTasks.empty());
    for (std::size_t index = 0; index < g_tables.dailyTasks.size(); ++index) {
        // The table's number is turned into the enum unchecked; screenOfTask deals with a number
        // that it does not know.
        const TaskId task{g_tables.dailyTasks[index].id};
        const std::string name = "task_" + std::to_string(g_tables.dailyTasks[index].id);
        SCOPED_TRACE(name);
        tap(button(kDailyTasksButton).in<CLayerLobby2>());
        waitFor<CLayerDaily>();
        stepSeconds(0.5f);
        // Rows are taken by their place in the table, so the list must show the tasks in table
        // order. The pointer is good for this round only, as the next one finds a new list.
        Node* row = rowsOf(widget<TableView>(find<CLayerDaily>(), CLayerDaily::kTaskList))->GetItem(index);
        ASSERT_NE(row, nullptr);
        const Query shortcut = button(TaskRow::kShortcutButton).in(*row);
        // Rows further down lie outside the visible part of the list, where a tap would not reach
        // them.
        scrollTo(shortcut);
        tap(shortcut);
        // The list must be gone first; then the wait for the target screen cannot be met while the
        // list is still closing.
        waitUntilGone<CLayerDaily>();
        waitFor(screenOfTask(task));
        photograph(name);
        backInLobby(screenOfTask(task), name);
    }
}

TEST_F(ShortcutTourTest, EveryKindOfChatLinkOpensWhatItStandsFor) {
    enterLobby();
    openChat();
    photograph("chat_lines");

    // A link is recognised by the bracket in its text. The exact count matters because the cases
    // below are matched to the links by position: another chat line with a bracket would shift
    // them.
    const Query links = textWith("[").in<CLayerChat>();
    ASSERT_EQ(count(links), 3u);
    // The second value is the button that closes the pop-up, and 0 means that it is not closed by
    // a button of its own.
    const std::pair<const char*, int> linkCases[]{{"war_soul", CLayerShowDlg::kUnitCloseButton},
                                                  {"item", 0},
                                                  {"achievement", CLayerShowDlg::kAchievementCloseButton}};
    for (std::size_t index = 0; index < std::size(linkCases); ++index) {
        const auto& [name, closer] = linkCases[index];
        SCOPED_TRACE(name);
        tap(links.nth(index));
        waitFor<CLayerShowDlg>();
        // An item's link opens the item's own card over the pop-up, which closes both.
        if (!closer) waitFor<HeroWeaponOperate>();
        photograph(std::string("chat_link_") + name);
        tap(closer ? button(closer).in<CLayerShowDlg>()
                   : ofClass<MenuItem>().in<HeroWeaponOperate>().beside(ofClass<CLayerShowDlg>()));
        // The next link lies in the chat beneath, so the pop-up has to be gone before it is
        // tapped.
        waitUntilGone<CLayerShowDlg>();
    }

    // A player's name leads to their card.
    tap(ofClass<MenuItem>().in<ScrollView>().in<CLayerChat>().beside(text("Fenna:")));
    // Tapping the name offers a choice of actions; this one shows the card, and the whisper test
    // takes the private one.
    tap(button("chat/interface_chat_tips_check.png"));
    waitFor(text("Fenna").in<CLayerUserinfo>());
    photograph("chat_player_card");
    tap(button(CLayerUserinfo::kCloseButton).in<CLayerUserinfo>());
    waitUntilGone<CLayerUserinfo>();

    // The practice server answers "contest" with the stronghold contest's notice, which leads to the contest.
    type(ofClass<EditBox>(), "contest");
    tap(button(CLayerChat::kSendButton));
    waitFor<CLayerMainNotice>();
    photograph("chat_contest_notice");
    tap(button(kConfirmNotice).in<CLayerMainNotice>());
    waitFor<CLayerBattleMap>();
    // Following the notice must also close the chat, not just open the contest over it.
    waitUntilGone<CLayerChat>();
    photograph("chat_contest_map");
    backInLobby(ofClass<CLayerBattleMap>(), "the contest");
}

TEST_F(ShortcutTourTest, AWhisperToAPlayerIsAnswered) {
    enterLobby();
    openChat();
    tap(ofClass<MenuItem>().in<ScrollView>().in<CLayerChat>().beside(text("Fenna:")));
    tap(button("chat/interface_chat_tips_private.png"));
    waitFor(textKey("whisperto", "Fenna").in<CLayerChat>());
    photograph("chat_whisper_to");

    // Counted before sending, because a line of hers is already there and its mere presence would
    // prove nothing. With one line before, the wait below ends at the second.
    const std::size_t fennasLines = count(text("Fenna:").in<CLayerChat>());
    type(ofClass<EditBox>(), "Shall we take the dragon's throne tonight?");
    tap(button(CLayerChat::kSendButton));
    // The player's own line has to appear first; the answer is then awaited separately by the
    // count.
    waitFor(textWith("dragon's throne").in<CLayerChat>());
    waitUntil([&] { return count(text("Fenna:").in<CLayerChat>()) > fennasLines; });
    photograph("chat_whisper_answered");
    // Exactly one message may have gone out, and the assertion also keeps the index below within
    // bounds.
    ASSERT_EQ(sent(msg::Chat).size(), 1u);
    // The first byte of the message is its channel, which shows that the line went out as a
    // whisper and not to everyone.
    EXPECT_EQ(sent(msg::Chat)[0].readU8(), kChannelPrivate);

    tap(button(CLayerChat::kFootCollapseButton).in<CLayerChat>());
    waitUntilGone<CLayerChat>();
}

}  // namespace
}  // namespace kavo::test
