/*
 * Covers the social hub's news marks and, above all, the friends screens: stamina gifts, whispers,
 * requests, searching and deleting. FriendsTest opens the friends list and waits for its rows
 * before each test. Actions are then tapped as a player would, and their outcome is compared on
 * the screen, in g_pMyInfo and in the requests sent. Results that the server seldom gives are
 * pushed as packets, since the screens react to a reply whether or not it was asked for.
 */
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "main/system/CLayerMail.h"
#include "roster/team/CLayerSouls.h"
#include "server/player/Friends.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "social/TownTest.h"
#include "social/chat/CLayerChat.h"
#include "social/friends/LayerFriendList.h"
#include "social/friends/LayerFriendSearch.h"
#include "social/friends/PlayerRows.h"
#include "ui/layout/FindWidget.h"
#include "ui/layout/Lists.h"
#include "ui/text/TextStyle.h"
#include "widgets/EditBox.h"

namespace kavo::test {
namespace {

using List = LayerFriendList;
using Search = LayerFriendSearch;

TEST_F(TownTest, MarksNewsAndOpensItsEntries) {
    // One mark is off and the other on before the hub opens, so a mark drawn on the wrong row
    // fails one of the two checks.
    g_pGameInfo->spaMark = false;
    g_pGameInfo->miningMark = true;
    tapBar(LAYER_SOCIAL);
    EXPECT_TRUE(sees(picture("etc/map_new_2.png").in(entryRow(LayerSheJiao::kMining))));
    EXPECT_FALSE(sees(picture("etc/map_new_2.png").in(entryRow(LayerSheJiao::kSpa))));
    screenshot("social_hub");

    openEntry(LayerSheJiao::kAlchemy);
    tap(button(CLayerLianjin::kBackButton).in<CLayerLianjin>());
    openEntry(LayerSheJiao::kMail);
    EXPECT_TRUE(sees<CLayerMail>());
}

// Starts each test on the friends list with its rows loaded; without the wait a test could look
// for a friend before the server's list has arrived.
class FriendsTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        openEntry(LayerSheJiao::kFriends);
        waitFor(text("Mirabel"));
    }

    // The first tap, on the name, opens the row and brings out its buttons. The second picks the
    // button beside that same name, as other rows may carry the same tag.
    void tapInRow(const std::string& name, int buttonTag) {
        tap(text(name));
        tap(button(buttonTag).in<TableView>().beside(text(name)));
    }

    // Returns a copy, so it shows the server's friends as they were at the call and does not
    // follow later changes.
    server::Friends onServer() { return account().features.get<server::Friends>(); }
};

TEST_F(FriendsTest, GivesStaminaOnceADay) {
    const Query give = button(List::kStamina).in<TableView>().beside(text("Isolde"));
    tap(give);
    EXPECT_TRUE(sees(textKey("friend_tili_give_succeed")));
    tap(text("Garrick"));
    screenshot("friends");

    // Reopening the screen must not make the gift available again. The button can still be tapped,
    // but the second tap sends nothing.
    tap(button(List::kBackButton).in<List>());
    openEntry(LayerSheJiao::kFriends);
    tap(give);
    // Stops the test when the count is wrong, because the next line reads the first request.
    ASSERT_EQ(sent(msg::GiveStamina).size(), 1U);
    EXPECT_EQ(sent(msg::GiveStamina)[0].readString(), "Isolde");
}

TEST_F(FriendsTest, ViewsWhispersToAndDeletesAFriend) {
    tapInRow("Garrick", List::kWhisper);
    waitFor(textKey("whisperto", "Garrick"));
    tap(button(CLayerChat::kFootCollapseButton));
    waitUntilGone<CLayerChat>();

    tapInRow("Isolde", List::kDelete);
    waitFor(textKey("dlg_train_delresure", "Isolde"));
    // The first menu item of the question is the one that confirms it.
    tap(ofClass<MenuItem>().in<CDlgReSureTip>().nth(0));
    waitFor(textKey("del_friend", "Isolde"));
    EXPECT_FALSE(sees(text("Isolde")));
    EXPECT_EQ(g_pMyInfo->pendingStaminaGifts, 2U);

    tapInRow("Mirabel", List::kView);
    waitFor<CLayerSouls>();
    // The row buttons lie close together, so this makes sure that none of the taps above also gave
    // stamina.
    EXPECT_TRUE(sent(msg::GiveStamina).empty());
}

// A reply about a player replaces the lineup that is shown, however many come, and one back button closes it.
TEST_F(FriendsTest, ShowsOneLineupHoweverManyRepliesCome) {
    constexpr int kLineupBack = 5010;
    tapInRow("Mirabel", List::kView);
    waitFor<CLayerSouls>();
    // All the replies are queued before a single step, so they are handled together and not one
    // per frame.
    for (int reply = 0; reply < 2000; ++reply) server().push(Packet(msg::OtherPlayer).writeString("Mirabel"));
    step();
    EXPECT_EQ(count(ofClass<CLayerSouls>()), 1U);
    tap(button(kLineupBack).in<CLayerSouls>());
    waitUntilGone<CLayerSouls>();
    EXPECT_TRUE(sees(text("Mirabel").in<List>()));
}

TEST_F(FriendsTest, AnswersRequests) {
    tap(button(List::kRequestsButton).in<List>());
    tap(text("Wren"));
    screenshot("friend_requests");
    tapInRow("Wren", List::kAccept);
    waitFor(textKey("admit_friend", "Wren"));
    tapInRow("Tobias", List::kIgnore);
    waitFor(tag(List::kNoRequestsNote).in<List>());
    EXPECT_EQ(g_pMyInfo->friends.back().name, "Wren");
    // Three friends and the accepted Wren make four; the ignored Tobias must not be among them.
    EXPECT_EQ(onServer().byName.size(), 4U);
}

TEST_F(FriendsTest, TakesTheRightGiftAfterAnotherHasRunOut) {
    // The 5 is the number of gifts that may still be taken, and the 3 is the number of friends
    // that follow.
    Packet list = Packet(msg::FriendList).writeU8(5).writeU8(3);
    // The seconds are the time left to take each gift. Garrick's 3 run out during the test, the
    // others last.
    for (const auto& [name, seconds] : {std::pair("Isolde", 4000), {"Garrick", 3}, {"Mirabel", 9000}}) {
        list.writeString(name).writeU16(0).writeU32(0).writeU32(0).writeString("").writeU32(0).writeU8(0);
        list.writeU32(seconds);
    }
    push(list);
    tap(button(List::kGiftsButton).in<List>());
    // 4000 seconds are 01 : 06 : 40, so text with a 3 in that place appears only after the
    // countdown has moved on to 39.
    waitFor(textWith("01 : 06 : 3"));
    screenshot("friend_gifts");
    waitUntilGone(text("Garrick"));

    const std::uint32_t stamina = g_pMyInfo->stamina;
    tap(button(List::kStamina).in<TableView>().nth(0));
    step();
    EXPECT_EQ(sent(msg::TakeStamina).at(0).readString(), "Isolde");
    EXPECT_EQ(g_pMyInfo->stamina, stamina + 5);
    // Of three gifts one ran out and one was taken, which leaves one.
    EXPECT_EQ(g_pMyInfo->pendingStaminaGifts, 1U);
    EXPECT_EQ(textOf(tag(List::kTakesLeft).in<List>()), "4");
}

// Every 21 frames, counted on from the friends screen before.
TEST_F(FriendsTest, CountsDownGiftsByTheFramesOfEveryScreen) {
    const Query countdown = textWith(" : ").in<List>();
    const auto reopen = [&] {
        tap(button(List::kBackButton).in<List>());
        openEntry(LayerSheJiao::kFriends);
        tap(button(List::kGiftsButton).in<List>());
    };
    // A new screen's rows wait for the count.
    reopen();
    // The rows show their time when the count comes round, so this wait also fixes where the next
    // 21 frames begin.
    waitFor(countdown);
    // These 8 frames and the 6 after the reopening make 14 of the 21; the reopening itself uses up
    // the rest. A count that began anew with the screen would not come round by then.
    step(8);
    reopen();
    waitFor(text("Isolde"));
    EXPECT_FALSE(sees(countdown));
    step(6);
    EXPECT_TRUE(sees(countdown));
}

TEST_F(FriendsTest, FindsNewFriends) {
    tap(button(List::kSearchButton).in<List>());
    tap(button(Search::kRefreshButton).in<Search>());
    waitFor(textKey("refresh_succeed"));
    const Query suggestions = textWith("Lv.").in<Search>();
    const std::size_t suggested = count(suggestions);
    tap(suggestions.nth(0));
    screenshot("friend_suggestions");
    tap(button(Search::kAddButton).in<Search>());
    // Someone who has been added leaves the suggestions at once.
    EXPECT_EQ(count(suggestions), suggested - 1);
    EXPECT_EQ(g_pMyInfo->friends.size(), 4U);

    const auto search = [this](const std::string& name) {
        type(ofClass<EditBox>(), name);
        tap(button(Search::kSearchButton).in<Search>());
    };
    tap(button(Search::kByNameButton).in<Search>());
    search("");
    EXPECT_TRUE(sees(textKey("dlg_search_condi")));
    search("Nobody");
    EXPECT_TRUE(sees(textKey("dlg_no_friend")));
    // Part of a name in small letters is enough to find Isolde. As she is a friend already, there
    // is no button to add her.
    search("isol");
    tap(text("Isolde").in<Search>());
    EXPECT_FALSE(sees(button(Search::kAddButton).in<Search>()));
    screenshot("friend_search");
    search(g_pMyInfo->name);
    tap(suggestions);
    tap(button(Search::kAddButton).in<Search>());
    EXPECT_TRUE(sees(textKey("self_friend")));
    // Still the one request from the suggestion above: the player's own name, found by searching,
    // is refused before anything is sent.
    EXPECT_EQ(sent(msg::AddFriend).size(), 1U);

    // A recommendation is asked for as the server gave it.
    tap(button(Search::kRecommendedButton).in<Search>());
    // The server now recommends the player to themselves. Unlike a search result this is not held
    // back, so a second request goes out with that name.
    push(Packet(msg::SearchFriends)
             .writeString("")
             .writeU8(1)
             .writeString(g_pMyInfo->name)
             .writeU16(0)
             .writeU32(0)
             .writeU32(0)
             .writeString("")
             .writeU32(0));
    tap(suggestions);
    tap(button(Search::kAddButton).in<Search>());
    ASSERT_EQ(sent(msg::AddFriend).size(), 2U);
    EXPECT_EQ(sent(msg::AddFriend)[1].readString(), g_pMyInfo->name);
}

// The friends dialog writes its rows' fourth label in gold; a recommendation keeps the colour of its layout row.
TEST_F(FriendsTest, WritesOnlyItsOwnRowsInGold) {
    // Both screens give the fourth label the same tag, so one lookup serves the two tables. It
    // reads the first row and needs the table to have one.
    const auto fourthLabelOf = [](Node& screen, int table) {
        return widget(rowsOf(widget<TableView>(screen, table))->GetItem(0), kRowGoldDetail)->getColor();
    };
    EXPECT_EQ(fourthLabelOf(waitFor<List>(), List::kFriendTable), kGold);
    tap(button(List::kSearchButton).in<List>());
    // The recommendations have to arrive before there is a first row to look at.
    waitFor(textWith("Lv.").in<Search>());
    EXPECT_EQ(fourthLabelOf(waitFor<Search>(), Search::kRecommendedTable), kWhite);
}

TEST_F(FriendsTest, ExplainsEveryOtherResult) {
    // Each entry is a reply, its result and the text it must bring up. The first two results of
    // AcceptFriend share a text, while AddFriend words the same case differently.
    const std::tuple<MessageId, int, const char*> cases[] = {
        {msg::AcceptFriend, 1, "dlg_already_friend"},
        {msg::AcceptFriend, 2, "dlg_already_friend"},
        {msg::AcceptFriend, 3, "dlg_max_friend"},
        {msg::AddFriend, 0, "add_friend"},
        {msg::AddFriend, 1, "dlg_no_friend"},
        {msg::AddFriend, 2, "dlg_already_friend_add"},
        {msg::AddFriend, 3, "dlg_max_friend"},
        {msg::AddFriend, 4, "dlg_gay_friend"},
        {msg::RemoveFriend, 1, "dlg_no_friend"},
        {msg::TakeStamina, 5, "friend_tili_get_failed"},
        {msg::TakeStamina, 6, "friend_tili_get_failed2"},
    };
    for (const auto& [id, result, key] : cases) {
        push(Packet(id).writeString("Briar").writeU8(result));
        EXPECT_TRUE(sees(textKey(key, "Briar"))) << key;
    }
}

// A tip that names a player is composed in 128 bytes and the question before a deletion in 200: a long name is cut.
TEST_F(FriendsTest, CutsWhatNamesALongNameToItsBuffer) {
    // With 204 characters the name alone is longer than either buffer, so both texts are cut
    // whatever their wording adds.
    const std::string longName = "Ser " + std::string(200, 'w');
    const std::tuple<MessageId, int, const char*> tips[] = {
        {msg::AcceptFriend, 0, "admit_friend"},
        {msg::AddFriend, 0, "add_friend"},
        {msg::RemoveFriend, 0, "del_friend"},
    };
    for (const auto& [id, result, key] : tips) {
        push(Packet(id).writeString(longName).writeU8(result));
        // One of the 128 bytes is the closing zero, which leaves 127 characters; the question
        // below keeps 199 of 200 in the same way.
        EXPECT_TRUE(sees(text(formatKey(key, longName).substr(0, 127)))) << key;
    }

    // Replaces the list with a single friend of that name, so that there is a row whose deletion
    // can be asked for.
    Packet list = Packet(msg::FriendList).writeU8(5).writeU8(1);
    list.writeString(longName).writeU16(0).writeU32(0).writeU32(0).writeString("").writeU32(0).writeU8(0).writeU32(0);
    push(list.writeU8(0));
    tapInRow(longName, List::kDelete);
    EXPECT_TRUE(sees(text(formatKey("dlg_train_delresure", longName).substr(0, 199)).in<CDlgReSureTip>()));
}

}  // namespace
}  // namespace kavo::test
