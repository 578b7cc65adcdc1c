/*
 * Plays the contest for cities from the notice in the chat to the map, the duel and the city won,
 * and checks the rules for income and unlocking on their own. Most tests start with
 * followNotice(), which leaves the battle map open, and go on with tapMainCity() and, for a held
 * city, duel(). What the server recorded is read with holds(), what the client believes from
 * g_pMyInfo. Refusals and rare replies are brought about by packets pushed or forced from the
 * test. The last two tests need no map on the screen and work through tables of cases.
 */
#include <gmock/gmock.h>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/LoadingPictures.h"
#include "main/CLayerMain.h"
#include "roster/team/CLayerSouls.h"
#include "server/battle/Duel.h"
#include "server/contest/Strongholds.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "social/LayerSheJiao.h"
#include "social/chat/CLayerChat.h"
#include "social/contest/CDeulDlg.h"
#include "social/contest/CLayerBattleMap.h"
#include "social/contest/CLayerDuelWin.h"
#include "social/contest/CLayerMainNotice.h"
#include "social/contest/CMyCityInfo.h"
#include "social/contest/CNoticeDlg.h"
#include "social/friends/LayerFriendList.h"
#include "social/pvp/CLayerArena.h"
#include "social/pvp/FightBlock.h"
#include "support/LongRun.h"
#include "support/MainTest.h"
#include "ui/Modal.h"
#include "ui/layout/Lists.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/widgets/CAvtIcon.h"
#include "widgets/EditBox.h"
#include "world/CLayerIntroDlg.h"

namespace kavo::test {
namespace {

constexpr int kCloseButton = 2;
constexpr int kConfirmButton = 3;
constexpr int kVassalTab = 4;
constexpr int kNotesTab = 18;
// The duel and the rules share tag 14 on different screens, so a query for a tag has to name its
// screen with in<>().
constexpr int kDuelButton = 14;
constexpr int kRulesButton = 14;

// On the practice server.
constexpr int kHeldChapter = 1;
constexpr int kFreeChapter = 2;
constexpr int kProtectedChapter = 4;

// Gives the tests the way to the battle map and to a duel, and a look at the account that the
// server keeps.
class ContestTest : public MainTest {
protected:
    // The practice server brings the notice when the player asks for it in the public chat.
    // Tests run side by side, so only one of them saves the notice's screenshot.
    void followNotice(bool shoot = false) {
        tap(button(CLayerMain::kChatRoomButton).in<CLayerMain>());
        stepSeconds(0.6f);
        type(ofClass<EditBox>(), "contest");
        tap(button(CLayerChat::kSendButton));
        waitFor(text("Clover Vale").in<CLayerMainNotice>());
        if (shoot) screenshot("contest_notice");
        // The notice lies over the open panel and takes its touches first; its button closes the panel.
        tap(button(kConfirmButton).in<CLayerMainNotice>());
        // Waits for the map's content and for the chat to be gone, so that a caller can tap a city
        // at once without hitting the panel.
        waitFor(text("Whisper Wood").in<CLayerBattleMap>());
        waitUntilGone<CLayerChat>();
    }

    // A main city has no text to search for here: its button is known by the chapter number in its
    // picture. It is scrolled into view first, as a city may lie outside the visible part of the
    // map.
    void tapMainCity(int chapter) {
        const Query city = button(formatText("battlemap/stronghold_judian%d.png", chapter));
        scrollTo(city);
        tap(city);
    }

    void openFriends() {
        // The row is taken from the table by its index rather than by a label, so this does not
        // depend on the wording of the entry.
        tapBar(LAYER_SOCIAL);
        tap(node(*rowsOf(widget<TableView>(mainScreen<LayerSheJiao>(), LayerSheJiao::kEntryList))
                      ->GetItem(LayerSheJiao::kFriends)));
        waitFor<LayerFriendList>();
    }

    void duel() { tap(button(kDuelButton).in<CDeulDlg>()); }
    // Reads the server's account, so a true result means that the server recorded the city and not
    // merely that the client drew it.
    bool holds(std::uint32_t cityId) { return account().features.get<server::Strongholds>().held.contains(cityId); }
};

TEST_F(ContestTest, TheFirstCityIsFreeAndTheNextCostsCrystals) {
    followNotice(true);
    // Following the notice a second time must not stack a second map on the first.
    followNotice();
    EXPECT_EQ(count(ofClass<CLayerBattleMap>()), 1u);
    EXPECT_TRUE(sees(textKey("mapmeizhanling")));
    const std::uint32_t crystals = g_pMyInfo->crystals;
    tapMainCity(kFreeChapter);
    waitFor(textKey("maincitystatus", 1));
    EXPECT_TRUE(sees(textKey("ditubattlesuccess")));
    EXPECT_EQ(g_pMyInfo->crystals, crystals);
    stepSeconds(3);
    screenshot("contest_map");

    // The same tap as before, but the city now belongs to the player, so it opens the city's
    // details instead of occupying it.
    tapMainCity(kFreeChapter);
    waitFor(textKey("mapbigcityname", "Whisper Wood"));
    screenshot("contest_own_city");
    tap(button(1).in<CMyCityInfo>());

    tap(button(kVassalTab).in<CLayerBattleMap>());
    // Mill Lane is city 101. As the second city it costs the 20 crystals that the question shows,
    // and they are paid only after the confirmation.
    tap(text("Mill Lane"));
    waitFor(text("20").in<CNoticeDlg>());
    screenshot("contest_confirm");
    tap(button("etc/knight_talent_confirm.png"));
    waitFor(textKey("fushucitystatus", 1));
    EXPECT_TRUE(holds(101));
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 20);

    // This tap changes the order of the list to the richest first. The player's own Mill Lane
    // stays at the top, while Bee Meadow drops out of sight.
    tap(Point(178, 299));
    EXPECT_FALSE(sees("Bee Meadow")) << "the richest follow the player's own";
    EXPECT_TRUE(sees("Mill Lane"));
    stepSeconds(3);
    screenshot("contest_vassals");

    tap(button(kNotesTab).in<CLayerBattleMap>());
    EXPECT_TRUE(sees("You occupied"));
    screenshot("contest_notes");
    tap(button(kRulesButton).in<CLayerBattleMap>());
    EXPECT_TRUE(sees(textKey("judianguize").in<CLayerIntroDlg>()));
    screenshot("contest_rules");
}

// Asked for from a screen that the social hub has opened, the map comes out on top of that screen.
TEST_F(ContestTest, TheMapComesOverTheFriendsScreen) {
    openFriends();
    followNotice();
    const std::vector<desktop::VisibleNode> drawn = desktop::visibleNodes();
    // The visible nodes are listed in drawing order, so a larger index means that the screen lies
    // further on top.
    const auto drawnAt = [&](const Node& screen) {
        return std::ranges::find(drawn, &screen, &desktop::VisibleNode::node) - drawn.begin();
    };
    EXPECT_GT(drawnAt(waitFor<CLayerBattleMap>()), drawnAt(waitFor<LayerFriendList>()));
    screenshot("contest_over_friends");
    tap(button(kCloseButton).in<CLayerBattleMap>());
    waitUntilGone<CLayerBattleMap>();
    EXPECT_TRUE(sees<LayerFriendList>());
}

// The friends screen beneath leaves the duel's look at the holder to the duel.
TEST_F(ContestTest, ADuelOverTheFriendsScreenIsFought) {
    openFriends();
    followNotice();
    tapMainCity(kHeldChapter);
    waitFor<CDeulDlg>();
    // The circle goes once the request about the holder has been answered. Before that, the check
    // that no lineup has opened would prove nothing.
    waitUntil([] { return !BusyCircle::current(); });
    EXPECT_FALSE(sees<CLayerSouls>());
    duel();
    waitFor<CLayerArena>();
    EXPECT_FALSE(sees<CDeulDlg>());
}

TEST_F(ContestTest, AWonDuelIsReplayedAndOpensTheCity) {
    // The fight is worked out from the server's account, so the attack is raised there,
    // twentyfold, to make the win certain enough to test.
    editAccount([](server::Account& account) {
        for (ObjectUnitInfo& unit : account.units) unit.base.attr[kAttack].value *= 20;
    });
    followNotice();
    tapMainCity(kHeldChapter);
    EXPECT_EQ(count(ofClass<CAvtIcon>().in<CDeulDlg>()), 4u);
    // Neither a reply about someone else nor a look at the lineup may disturb the duel.
    g_pNetMsgHandler->SendMsg(otherPlayerRequest("Someone"));
    tap(button(10).in<CDeulDlg>());
    EXPECT_FALSE(sees("Someone"));
    // The lineup is taken away directly, as closing it by hand is not what this test is about.
    waitFor<CLayerSouls>().removeFromParent();

    const std::uint32_t gold = g_pMyInfo->gold;
    duel();
    waitFor<CLayerArena>();
    EXPECT_FALSE(sees<CDeulDlg>());
    // The whole fight is replayed first, so this wait gets up to 90 seconds' worth of frames.
    waitFor<CLayerDuelWin>(90 * kFramesPerSecond);
    EXPECT_FALSE(sees<CLayerArena>());
    // The window must name the gold that was really added, hence the difference from the amount
    // noted before the duel.
    EXPECT_TRUE(sees(text(std::to_string(g_pMyInfo->gold - gold)).in<CLayerDuelWin>()));
    EXPECT_FALSE(sees(tag(11).in<CLayerDuelWin>())) << "no price for a player who holds no city";
    screenshot("contest_duel_won");
    tap(button(kConfirmButton).in<CLayerDuelWin>());
    waitUntilGone<CLayerDuelWin>();
    EXPECT_TRUE(holds(mainCityId(kHeldChapter)));
}

// The duel dialog lays its loading picture over the screen when it opens, hidden, and fades in that one picture.
TEST_F(ContestTest, TheDuelFadesInThePictureMadeWithItsDialog) {
    // Looks through the scene's direct children and ignores visibility, because the picture has to
    // be counted while it is still hidden.
    const auto loadingPictures = [] {
        std::vector<Ref<Sprite>> found;
        for (const Ref<Node>& child : runningScene()->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (sprite && sprite->getPictureName() == kMainLoadingPicture) found.emplace_back(sprite);
        }
        return found;
    };
    followNotice();
    tapMainCity(kHeldChapter);
    ASSERT_EQ(loadingPictures().size(), 1u);
    // The reference keeps the sprite alive, so the same picture can still be asked about after the
    // dialog has gone.
    const Ref<Sprite> loading = loadingPictures().front();
    EXPECT_FALSE(loading->isVisible());

    duel();
    waitUntil([&] { return loading->isVisible(); });
    stepSeconds(0.5f);
    EXPECT_GT(loading->getOpacity(), 0);
    // Still one picture: the fade uses the one made with the dialog and adds none.
    EXPECT_EQ(loadingPictures().size(), 1u);
    waitFor<CLayerArena>();
    EXPECT_FALSE(loading->isVisible());
}

// A dialog that goes while its picture fades in leaves that picture hidden, not over the screen.
TEST_F(ContestTest, TheDuelPictureHidesWithADialogGoneDuringItsFade) {
    followNotice();
    tapMainCity(kHeldChapter);
    duel();
    // The picture lies hidden in the scene from the moment the dialog opens, so this waits for it
    // to show, which means that the fade has begun.
    waitUntil([this] { return find<Sprite>(picture(kMainLoadingPicture)) != nullptr; });
    const Ref<Sprite> loading = find<Sprite>(picture(kMainLoadingPicture));
    CDeulDlg* dialog = find<CDeulDlg>();
    ASSERT_TRUE(dialog);
    dialog->removeFromParent();
    // Long enough for a fade left running to finish, and for an arena that it might open to
    // appear.
    stepSeconds(2);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_FALSE(sees<CLayerArena>());
}

// A server that repeats the duel's reply brings one fade and one playback, of the first fight.
TEST_F(ContestTest, ARepeatedDuelReplyPlaysTheFightOnce) {
    followNotice();
    tapMainCity(kHeldChapter);
    waitUntil([] { return BusyCircle::current() == nullptr; });
    // Builds a complete reply: result 0, then a fight between two teams of equal fighters. Only
    // the winner differs between calls, which later tells the first fight from the repeats.
    const auto fought = [](bool won) {
        server::Duel duel{.won = won};
        for (auto& team : duel.teams) team.fill({.hp = 1000, .power = 2500});
        Packet packet = Packet(msg::ContestDuel).writeU8(0);
        server::writeOpenFight(packet, duel);
        return packet;
    };
    const int replies = isLongRun() ? 20'000 : 2'000;
    // Only the first reply is a win; the loop starts at 1, so the burst has exactly the chosen
    // number of replies. If a later one replaced the fight, g_bWin would end up false.
    server().push(fought(true));
    for (int reply = 1; reply < replies; ++reply) server().push(fought(false));
    stepSeconds(0.5f);
    EXPECT_EQ(count(picture(kMainLoadingPicture)), 1u);
    waitFor<CLayerArena>();
    // The second burst arrives with the arena already open, where it must start neither another
    // arena nor another dialog.
    for (int reply = 0; reply < replies; ++reply) server().push(fought(false));
    stepSeconds(1);
    EXPECT_EQ(count(ofClass<CLayerArena>()), 1u);
    EXPECT_FALSE(sees<CDeulDlg>());
    EXPECT_TRUE(g_bWin) << "the fight shown is the first";
}

TEST_F(ContestTest, RefusedDuelsSayWhy) {
    followNotice();
    tapMainCity(kProtectedChapter);
    waitFor(text("29 : 58"));
    screenshot("contest_duel");
    // A protection that has run out shows no time; the map counts down only from above 0.
    push(Packet(msg::ContestProtection).writeU32(mainCityId(kProtectedChapter)).writeU32(-30));
    // The -30 travels as the unsigned 4294967266 and has to be read back as a signed number. Taken
    // as it stands it would show a very long protection.
    EXPECT_FALSE(sees(tag(15).in<CDeulDlg>()));
    duel();
    EXPECT_TRUE(sees(textKey("underprotect")));

    // Result 0 announces a fight, but the packet ends after one more number. The dialog has to
    // survive that, because the next duel is started from it.
    server().forceReply(Packet(msg::ContestDuel).writeU8(0).writeU32(1));
    duel();
    server().forceReply(Packet(msg::ContestDuel).writeU8(4));
    duel();
    EXPECT_TRUE(sees(textKey("notiaozhancount"))) << "the fight that broke off has left the dialog usable";

    // Erasing the unit changes only the client's data. The lineup packet after it makes the dialog
    // draw its icons again, now three instead of four.
    std::erase_if(g_pMyInfo->units, [](const ObjectUnitInfo& unit) { return unit.teamSlot == 2; });
    push(Packet(msg::ChangeLineup).writeU8(0).writeU32(g_pMyInfo->unitInSlot(1)->uid).writeU8(1));
    EXPECT_EQ(count(ofClass<CAvtIcon>().in<CDeulDlg>()), 3u);

    // Result 3 closes the dialog, whereas result 4 above left it open for another try.
    server().forceReply(Packet(msg::ContestDuel).writeU8(3));
    duel();
    EXPECT_TRUE(sees(textKey("dituinfochange")));
    EXPECT_FALSE(sees<CDeulDlg>());
}

TEST_F(ContestTest, RefusedOccupationsSayWhy) {
    followNotice();
    // Pushes the server's answer for city 20000 without a request, so each result can be tried in
    // turn on the same map.
    const auto refuse = [&](int result) { push(Packet(msg::ContestOccupy).writeU32(20000).writeU8(result)); };
    refuse(1);
    EXPECT_TRUE(sees(textKey("ditubattleoccupied")));
    // Result 3 is a question rather than a refusal: confirming it sends the request again, and the
    // server then gives the city.
    refuse(3);
    tap(button("etc/knight_talent_confirm.png").in<CNoticeDlg>());
    EXPECT_TRUE(holds(20000));
    push(Packet(msg::ContestBuyChance).writeU8(0));
    EXPECT_TRUE(sees(text("11").with(tag(15))));
    refuse(2);
    EXPECT_TRUE(sees<CLayerReChargeDlg>());
}

TEST_F(ContestTest, ACountdownAsksForTheStateAndAnUnnamedCityIsFree) {
    followNotice();
    Packet state = Packet(msg::ContestState).writeU32(1).writeU32(1).writeU32(10000).writeString("");
    state << std::array<std::uint32_t, 7>{0, 0, 0, 0, 0, 0, 2};
    push(state);
    EXPECT_TRUE(sees(picture("battlemap/stronghold_jiaozhaning.png")));
    // Forgets the requests made while the map opened, so that the count below covers the countdown
    // alone.
    server().forgetRequests();
    // The answer is withheld so that no new state restarts the countdown. The four seconds run
    // well past its end, and still only one request may go out: reaching zero asks once, not on
    // every tick.
    server().ignoreNext(msg::ContestState);
    stepSeconds(4);
    EXPECT_EQ(sent(msg::ContestState).size(), 1u);

    tapMainCity(kFreeChapter);
    EXPECT_TRUE(holds(mainCityId(kFreeChapter)));
    tap(button(kCloseButton).in<CLayerBattleMap>());
    EXPECT_FALSE(sees<CLayerBattleMap>());
}

// Pays the city's money once per started ten minutes, that is seconds / 600 + 1 times. At 599
// seconds this is 101, at 600 already 202 and at 1200 it is 303. The last case has no holder and
// earns nothing.
TEST(CityIncomeTest, EveryStartedTenMinutesPay) {
    const struct {
        std::string holder;
        std::uint32_t holdSeconds, earned, seenByOthers;
    } cases[]{
        {"Magnus", 599, 101, 50},
        {"Magnus", 600, 202, 101},
        {"Magnus", 1200, 303, 151},
        {"", 1200, 0, 0},
    };
    for (const auto& [holder, seconds, earned, seen] : cases) {
        const BattleDetail city{.name = holder, .money = 101, .holdSeconds = seconds};
        EXPECT_EQ(city.goldEarned(), earned) << seconds;
        // Others see half of the gold, rounded down: 101 gives 50, 202 gives 101 and 303 gives
        // 151.
        EXPECT_EQ(city.goldSeenByOthers(), seen) << seconds;
    }
}

TEST_F(ContestTest, TheStoryOpensTheCities) {
    Contest contest;
    // City 101 is listed without a holder and 103 belongs to the player, so 103 leads each list
    // that it appears in, even when sorted by id.
    contest.cities = {{.focusId = 101}, {.focusId = 103, .name = g_pMyInfo->name}};
    const struct {
        std::uint32_t map;
        std::uint8_t stars;
        std::uint32_t chapters;
        std::vector<std::uint32_t> vassals;
    } cases[]{
        {0, 0, 0, {}},
        {1001, 0, 0, {}},
        {1015, 0, 0, {101, 102}},
        {1015, 1, 1, {103, 101, 102}},
        {2009, 3, 1, {103, 101, 201}},
        {2010, 3, 1, {103, 101, 201, 202}},
        {11001, 3, 8, {103, 101, 901, 902, 903, 904, 905}},
    };
    // Reaching 1015 offers 101 and 102, but only a star there finishes chapter 1 and brings in
    // 103. At 2009 the list moves on to 201 and drops 102, while 101 stays because the contest
    // lists it. The chapter count follows the newest map, so 2009 gives 1 although no result for
    // 1015 is stored. At map 11001 the count is 8, not 10.
    for (const auto& [map, stars, chapters, vassals] : cases) {
        g_pMyInfo->storyResults = {{map, stars}};
        g_pMyInfo->newestMapId = map;
        std::vector<std::uint32_t> ids;
        for (const BattleDetail& city : contest.vassalList(VassalOrder::ById)) ids.push_back(city.focusId);
        EXPECT_EQ(ids, vassals) << map;
        EXPECT_EQ(unlockedChapters(), chapters) << map;
    }
    EXPECT_EQ(cityName(990000), "");

    // Only a final-stage flag of 1 finishes the chapter.
    g_pMyInfo->storyResults = {{1015, 1}};
    g_pMyInfo->newestMapId = 1015;
    // A reference into the shared table, so the change below reaches unlockedChapters(). The same
    // map and star gave one chapter in the cases above; the flag alone now makes it none.
    Mapdiaoluounit& finalStage = *findRow(g_tables.stages, &Mapdiaoluounit::mapId, 1015u);
    ASSERT_EQ(finalStage.isBoss, 1u);
    finalStage.isBoss = 2;
    EXPECT_EQ(unlockedChapters(), 0u);
}

}  // namespace
}  // namespace kavo::test
