/*
 * Checks the window of a single city, with its enemy page, its status page and the way from there
 * into a fight. Most tests open the map and then a city, tap widgets by tag, and compare the texts
 * with the server's records or with the requests sent. Others push packets the client did not ask
 * for: late, oversized or thousands of times over. State such as bombs and lowered defence has to
 * live in the data shared by both pages, because only the page in front is there to redraw itself.
 */
#include "dragoncity/DragonFixture.h"
#include "dragoncity/city/CDragonCityUI.h"
#include "dragoncity/city/CityRules.h"
#include "dragoncity/city/EnemyPage.h"
#include "dragoncity/city/StatusPage.h"
#include "render/Label.h"
#include "roster/team/CLayerSouls.h"
#include "server/battle/Duel.h"
#include "social/pvp/CLayerArena.h"
#include "social/pvp/FightBlock.h"
#include "support/LongRun.h"
#include "ui/layout/FindWidget.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/text/TextStyle.h"

namespace kavo::test {
namespace {

constexpr int kLineupBackButton = 5010;
constexpr int kEastGate = 10100;
constexpr int kTidewatch = 10200;
// The centre follows rules of its own: it shows one enemy, has a separate tab and takes no bombs.
constexpr int kCentre = 500;

class CityWindowTest : public DragonFixture {
protected:
    // Cell and part are folded into one tag. Cells count from 0.
    static Query inCell(int cell, EnemyPage::CellPart part) {
        return tag(EnemyPage::tagOf(cell, part)).in<EnemyPage>();
    }
    static Query onStatusPage(StatusPage::Tag part) { return tag(part).in<StatusPage>(); }
    static Query tab(CDragonCityUI::Tag which) { return button(which).in<CDragonCityUI>(); }
    static Query loadingPicture() { return picture("loading/main_loading.png"); }

    // Builds a list by hand in the order the client reads it: a count, then a name and eleven
    // numbers for each enemy. The loop must write exactly as many entries as the count says, or
    // the reader loses its place.
    static Packet enemyList(std::uint32_t count, CityId city) {
        Packet list = Packet(msg::DragonEnemies).writeU32(0).writeU32(count);
        for (std::uint32_t seat = 0; seat < count; ++seat) {
            list.writeString("Rival").writeU32(0).writeU32(0).writeU32(0).writeU32(777);
            list.writeU32(city.ring).writeU32(seat).writeU32(city.area).writeU32(city.slot).writeU32(0);
            list.writeU32(0).writeU32(0);
        }
        return list;
    }
};

// The checks run in a fixed order. Lowered defence is refused from 50 on, while 49 still passes,
// and it comes before the rule for the centre: the sovereign hears low_prot_3 at 50 and
// cannotchallenge_3 only at 0. An ordinary member may bomb the own city; its leader may not.
TEST(CityRulesTest, BombsAreRefusedInOrder) {
    const auto enemyAt = [](int tag, std::uint32_t lowProtect) {
        EnemyInfo enemy;
        // Assigns only the CityId part of the enemy and leaves the other fields as they were.
        static_cast<CityId&>(enemy) = analyzeTag(tag);
        enemy.lowProtect = lowProtect;
        return enemy;
    };
    const DragonNode member{analyzeTag(20301)};
    // The same city as the member's; only the last value sets the leader apart.
    const DragonNode leader{analyzeTag(20301), 0, 1};
    const DragonNode sovereign{analyzeTag(kCentre)};
    EXPECT_EQ(bombRefusal(member, enemyAt(30302, 49)), std::nullopt);
    EXPECT_EQ(bombRefusal(member, enemyAt(20301, 0)), std::nullopt);
    EXPECT_EQ(bombRefusal(leader, enemyAt(20301, 0)), "cannotchallenge_1");
    EXPECT_EQ(bombRefusal(sovereign, enemyAt(30302, 50)), "low_prot_3");
    EXPECT_EQ(bombRefusal(sovereign, enemyAt(30302, 0)), "cannotchallenge_3");
}

TEST_F(CityWindowTest, ThePagesAreBuiltInTheirColoursAndForTheShieldAsItStands) {
    openDragonCity(kEastGate);
    for (const std::uint8_t shieldOn : {0, 1}) {
        // Has to be set before the window is created, because this test looks at the pages just as
        // they were built.
        dragon().myInfo().shieldOn = shieldOn;
        // The window is never added to a scene, so this reference alone keeps it and its pages
        // alive.
        const Ref<CDragonCityUI> window = CDragonCityUI::create();
        ASSERT_TRUE(window);
        StatusPage* page = nullptr;
        EnemyPage* enemies = nullptr;
        for (const Ref<Node>& child : window->getChildren()) {
            if (auto* found = dynamic_cast<StatusPage*>(child.get())) page = found;
            if (auto* found = dynamic_cast<EnemyPage*>(child.get())) enemies = found;
        }
        ASSERT_TRUE(page && enemies);
        for (int cell = 0; cell < EnemyPage::kCellCount; ++cell) {
            for (const EnemyPage::CellPart part : {EnemyPage::kCaption, EnemyPage::kReward}) {
                EXPECT_EQ(findWidget(enemies, EnemyPage::tagOf(cell, part))->getColor(), kGold) << cell;
            }
        }
        const auto shown = [&](StatusPage::Tag part) { return findWidget(page, part)->isVisible(); };
        // Exactly one of the two buttons shows. The one named On stands for a raised shield.
        EXPECT_EQ(shown(StatusPage::kShieldOnButton), shieldOn == 1) << int{shieldOn};
        EXPECT_EQ(shown(StatusPage::kShieldOffButton), shieldOn == 0) << int{shieldOn};
        for (const StatusPage::Tag count : {StatusPage::kBombCount, StatusPage::kSecondItemCount}) {
            const auto* label = findWidget<Label>(page, count);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Center);
            EXPECT_EQ(label->getString(), "0");
        }
    }
}

TEST_F(CityWindowTest, BombsTakeShieldsAndThenDefence) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    EXPECT_EQ(textOf(inCell(0, EnemyPage::kShieldText)), formatKey("shield_num", 2));
    EXPECT_EQ(textOf(inCell(0, EnemyPage::kReward)), formatKey("dragon_enemy2", 44));

    // Kept from before the change, to prove that the cell now holds somebody else.
    const std::string second = textOf(inCell(1, EnemyPage::kName));
    tap(button(EnemyPage::kChangeEnemiesButton).in<EnemyPage>());
    EXPECT_TRUE(sees(textKey("refresh_succeed")));
    EXPECT_NE(textOf(inCell(1, EnemyPage::kName)), second);

    // The target has two shields: two bombs remove them, and the third lowers its defence by 10.
    for (int bomb = 0; bomb < 3; ++bomb) tap(inCell(0, EnemyPage::kBombButton));
    EXPECT_TRUE(sees(textKey("refresh_succeed"))) << "after a change, every redraw of the cells tells of it";
    // A cell with nothing to say holds a single space, not an empty text.
    EXPECT_EQ(textOf(inCell(0, EnemyPage::kShieldText)), " ");
    EXPECT_EQ(textOf(inCell(0, EnemyPage::kLowProtectText)), formatKey("low_prot", 10));
    stepSeconds(3);
    screenshot("dragon_city_enemies");

    tap(tab(CDragonCityUI::kStatusTab));
    EXPECT_EQ(textOf(onStatusPage(StatusPage::kBombCount)), "0");
    EXPECT_EQ(count(textWith(getStringByName("dragon_city_6"))), 3u);
    // The log has ten lines. Three tell of the bombs, so seven hold a space.
    EXPECT_EQ(count(text(" ").in<StatusPage>()), 7u) << "a short bomb log keeps its ten lines";
    tap(onStatusPage(StatusPage::kShieldOffButton));
    EXPECT_TRUE(sees(onStatusPage(StatusPage::kShieldOnButton)));
    EXPECT_FALSE(sees(onStatusPage(StatusPage::kShieldOffButton)));
    EXPECT_TRUE(serverCity().shieldOn);
    // The request carries the state with only its lowest bit changed: 2 becomes 3, not 0 or 1.
    dragon().myInfo().shieldOn = 2;
    tap(onStatusPage(StatusPage::kShieldOnButton));
    EXPECT_EQ(sent(msg::DragonShield).back().readU8(), 3) << "the present state with its lowest bit flipped";
    stepSeconds(3);
    screenshot("dragon_city_status");

    tap(tab(CDragonCityUI::kEnemyTab));
    // The earlier message has had time to go, so this one comes from the cells being drawn again
    // on return.
    EXPECT_TRUE(sees(textKey("refresh_succeed")));
    // The three bombs are used up. The tap offers more instead, and the number of bomb requests
    // stays at three.
    tap(inCell(0, EnemyPage::kBombButton));
    EXPECT_TRUE(sees(textKey("buy_bumb_tip")));
    EXPECT_TRUE(dragon().windows().buyItemUI.isOpen());
    EXPECT_EQ(sent(msg::DragonBomb).size(), 3u);
}

TEST_F(CityWindowTest, ABombThatLandsAfterThePageWasLeftStillCounts) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    const std::string target = textOf(inCell(1, EnemyPage::kName));
    // The enemy page has to be left before the packet comes, or its own redraw would hide a result
    // that was not stored.
    tap(tab(CDragonCityUI::kStatusTab));
    // After the target's name come 0 shields, 20 of lowered defence and 1 bomb left; the last two
    // are checked on the two pages.
    push(Packet(msg::DragonBomb).writeU8(0).writeString(target).writeU32(0).writeU32(20).writeU32(1));
    EXPECT_EQ(textOf(onStatusPage(StatusPage::kBombCount)), "1");
    tap(tab(CDragonCityUI::kEnemyTab));
    EXPECT_EQ(textOf(inCell(1, EnemyPage::kLowProtectText)), formatKey("low_prot", 20));
}

TEST_F(CityWindowTest, TheOccupationCountsDownFromFourHours) {
    openDragonCity(kEastGate);
    openCity(kEastGate);
    // An occupation of 0 seconds leaves the full four hours, so one second later the clock reads
    // 03:59:59.
    server().forceReply(Packet(msg::DragonOccupyTime).writeU8(0).writeU32(0));
    tap(tab(CDragonCityUI::kStatusTab));
    EXPECT_TRUE(sees(text(getStringByName("dragon_map_10100") + getStringByName("dragon_group_tl"))));
    waitFor(text("03:59:59"));
    // One second of 14,400 takes about 0.02 off a scale of 352, well inside the tolerance.
    EXPECT_NEAR(waitFor(picture("etc/main_exp_yellow.png").in<StatusPage>()).getScaleX(), 352, 0.1);

    // Tapping the tab that is already open must not ask the server again.
    tap(tab(CDragonCityUI::kStatusTab));
    EXPECT_EQ(sent(msg::DragonOccupyTime).size(), 1u);
    // This is far more than four hours and too large for a signed 32-bit number. The remaining
    // time must stop at zero and not wrap around.
    push(Packet(msg::DragonOccupyTime).writeU8(0).writeU32(0xF0000000));
    waitFor(text("00:00:00").in<StatusPage>());
}

TEST_F(CityWindowTest, CellsFollowTheListAndTheCentreShowsOnlyOne) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    // The page has four cells, so the last two of six enemies are left out. The shorter list that
    // follows must also clear the cells it does not fill.
    push(enemyList(6, analyzeTag(kTidewatch)));
    EXPECT_EQ(count(text("Rival")), 4u);
    push(enemyList(1, analyzeTag(kTidewatch)));
    EXPECT_EQ(count(text("Rival")), 1u);
    tap(button(CDragonCityUI::kCloseButton).in<CDragonCityUI>().nth(0));
    EXPECT_FALSE(sees<CDragonCityUI>());

    // Forced before the city is opened, since opening it sends the request. All four enemies
    // arrive, but the centre shows one.
    server().forceReply(enemyList(4, analyzeTag(kCentre)));
    openCity(kCentre);
    EXPECT_EQ(count(text("Rival")), 1u);
    for (const EnemyPage::CellPart blank : {EnemyPage::kShieldText, EnemyPage::kLowProtectText}) {
        const Node& label = waitFor(inCell(0, blank));
        EXPECT_EQ(textOf(inCell(0, blank)), " ");
        EXPECT_EQ(label.getColor(), kWhite) << "no shield and no weakness leave the layout's colour";
    }
    EXPECT_TRUE(sees(tab(CDragonCityUI::kCentreEnemyTab)));
    EXPECT_FALSE(sees(tab(CDragonCityUI::kEnemyTab)));
    tap(inCell(0, EnemyPage::kBombButton));
    EXPECT_TRUE(sees(textKey("cannotchallenge_1")));
    // The refusal is decided on the client, before anything is sent.
    EXPECT_TRUE(sent(msg::DragonBomb).empty());
}

TEST_F(CityWindowTest, APortraitOpensThatPlayersTeam) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    tap(inCell(2, EnemyPage::kHeadButton));
    waitFor(ofClass<CLayerSouls>().in<CDragonCityUI>());
    // A portrait uses the same look-up as a challenge, so its reply must not be taken for the
    // start of one.
    EXPECT_TRUE(sent(msg::DragonChallenge).empty());
    stepSeconds(1);
    screenshot("dragon_city_lineup");
    tap(button(kLineupBackButton).in<CLayerSouls>());
    // The team does not vanish at once, so the test waits before it looks at the window beneath.
    waitUntilGone<CLayerSouls>();
    EXPECT_TRUE(sees<CDragonCityUI>());
}

// A repeated look-up reply replaces the team shown, raised as the first was, and one back button closes it.
TEST_F(CityWindowTest, ARepeatedLookUpReplyShowsOneTeam) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    tap(inCell(2, EnemyPage::kHeadButton));
    // Taken from the first team, so a replacement that starts from some other place is noticed.
    const Point shownAt = waitFor(ofClass<CLayerSouls>().in<CDragonCityUI>()).getPosition();
    // The replies are queued without a step between them, so the client meets them together. A
    // long run uses ten times as many.
    for (int reply = 0; reply < (isLongRun() ? 20'000 : 2'000); ++reply) {
        server().push(Packet(msg::OtherPlayer).writeString("Rival"));
    }
    step();
    EXPECT_EQ(count(ofClass<CLayerSouls>()), 1u);
    EXPECT_EQ(waitFor<CLayerSouls>().getPosition(), shownAt);
    EXPECT_TRUE(sent(msg::DragonChallenge).empty());
    tap(button(kLineupBackButton).in<CLayerSouls>());
    waitUntilGone<CLayerSouls>();
    EXPECT_TRUE(sees<CDragonCityUI>());
}

TEST_F(CityWindowTest, AChallengeFadesIntoTheFight) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    tap(inCell(1, EnemyPage::kChallengeButton));
    // The fade stands between the reply and the playback, and both it and the city window must be
    // gone when the fight appears.
    waitFor(loadingPicture());
    waitFor<CLayerArena>();
    EXPECT_FALSE(sees(loadingPicture()));
    EXPECT_FALSE(sees<CDragonCityUI>());
}

// A server that repeats the challenge's reply brings one fade and one playback, which plays the first fight alone.
TEST_F(CityWindowTest, ARepeatedChallengeReplyPlaysTheFightOnce) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    tap(inCell(1, EnemyPage::kChallengeButton));
    waitFor(loadingPicture());
    // Read once the fade has begun, when the result of the first reply is already in place.
    const bool won = g_bWin;
    const auto fought = [won] {
        // The repeated fights end the other way round, so taking over even one of them would flip
        // g_bWin.
        server::Duel duel{.won = !won};
        for (auto& team : duel.teams) team.fill({.hp = 1000, .power = 2500});
        Packet packet = Packet(msg::DragonChallenge).writeU8(0);
        server::writeCountedFight(packet, duel);
        return packet;
    };
    const int replies = isLongRun() ? 20'000 : 2'000;
    // The first batch lands during the fade, the second during the playback, as each has to turn
    // repeats away.
    for (int reply = 0; reply < replies; ++reply) server().push(fought());
    step();
    EXPECT_EQ(count(loadingPicture()), 1u);
    waitFor<CLayerArena>();
    for (int reply = 0; reply < replies; ++reply) server().push(fought());
    step();
    EXPECT_EQ(count(ofClass<CLayerArena>()), 1u);
    EXPECT_EQ(g_bWin, won) << "the fight shown is the first";
}

TEST_F(CityWindowTest, LeavingDuringTheFadeLeavesNothingBehind) {
    openDragonCity(kEastGate);
    openCity(kTidewatch);
    tap(inCell(1, EnemyPage::kChallengeButton));
    waitFor(loadingPicture());
    // Leaves while the fade is still running, before the playback exists.
    state().goTo(LAYER_SHOP);
    // Gives an abandoned fade time to go on, so that a leftover picture or busy circle would show.
    stepSeconds(2);
    EXPECT_FALSE(sees(loadingPicture()));
    EXPECT_FALSE(BusyCircle::current());
}

}  // namespace
}  // namespace kavo::test
