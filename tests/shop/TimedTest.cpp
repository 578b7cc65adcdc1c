/*
 * Tests the limited-time activities, the warrants and the list of a stage's best players, from the
 * button that opens them to the battle or the way back. TimedTest provides the way in, and the
 * warrant and record tests build on it; the warrant rules need only the loaded tables. The screens
 * pass their context through globals such as MapId, IsEnterWarrent and Enter_Isshow, which the
 * tests check. Some tests edit g_tables, and must do so before the screen that reads the row is
 * opened.
 */
#include <algorithm>

#include "battle/BattleStart.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "core/net/MessageIds.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/timed/CLayerMVPPlayer.h"
#include "shop/timed/CLayerTimeActivity.h"
#include "shop/timed/CLayerTimeActivityMain.h"
#include "shop/timed/CLayerWarrent.h"
#include "shop/timed/TimedStages.h"
#include "support/SceneTest.h"
#include "ui/text/Format.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "world/MapFixture.h"
#include "world/elite/Elites.h"
#include "world/elite/LayerEliteChallenge.h"

namespace kavo::test {
namespace {

constexpr int kLimitedButton = 38;
// The same picture marks the button in the stage detail and in the activity screen, so the tests
// narrow the query to a screen where needed.
const Query kRecords = button("map/mapquest/map_tongguan.png");

// The replies for the count of attempts and for a purchase share this layout: a result of 0, the
// attempts left and the attempts bought.
Packet countReply(MessageId id, std::int32_t left, std::int32_t bought) {
    return Packet(id).writeU8(0) << left << bought;
}

// Leaves the client's party one short without telling the server, so a check of the party has to
// happen in the client.
void emptyTeamSlot3() {
    std::erase_if(g_pMyInfo->units, [](const ObjectUnitInfo& unit) { return unit.teamSlot == 3; });
}

class TimedTest : public MapFixture {
protected:
    // The veteran's stars for the activities are removed first, so that the ones after the first
    // start locked. The test's own edit runs last and can therefore override this.
    void openOverview(const AccountEdit& edit = {}) {
        enterAsVeteran([&](server::Account& account) {
            for (int index = 0; index < kTimeActivityCount; ++index) account.mapStars.erase(timeActivityMap(index));
            if (edit) edit(account);
        });
        tap(button(kLimitedButton).in<CLayerLobby2>());
        waitFor<CLayerTimeActivityMain>();
    }

    // Works only for an activity that is open; a locked one shows a tip, and the wait for the
    // screen would fail.
    CLayerTimeActivity& openActivity(int index) {
        tap(button(CLayerTimeActivityMain::kFirstActivityButton + index).in<CLayerTimeActivityMain>());
        return waitFor<CLayerTimeActivity>();
    }

    // The first activity has no lock, so the marks begin with activity 1 and index must be at
    // least 1.
    static Query lockMark(int index) {
        return tag(CLayerTimeActivityMain::kFirstLockMark + index - 1).in<CLayerTimeActivityMain>();
    }
    static Query enterButton() { return button(CLayerTimeActivity::kEnterButton).in<CLayerTimeActivity>(); }
};

TEST_F(TimedTest, TheActivitiesOpenOneAfterAnotherAndLeadIntoBattle) {
    openOverview();
    for (int index = 1; index < kTimeActivityCount; ++index) EXPECT_TRUE(sees(lockMark(index))) << index;
    screenshot("timed_overview");
    // Activity 1 is still locked: the tap explains itself and opens nothing.
    tap(button(CLayerTimeActivityMain::kFirstActivityButton + 1).in<CLayerTimeActivityMain>());
    EXPECT_TRUE(sees(textKey("msg_timeactivity_error1")));
    EXPECT_FALSE(sees<CLayerTimeActivity>());

    CLayerTimeActivity& activity = openActivity(0);
    // The activity takes the place of the overview, which is why the test must go through the
    // lobby again to see the locks.
    EXPECT_FALSE(sees<CLayerTimeActivityMain>());
    EXPECT_EQ(activity.mapId(), 10'002'001u);
    EXPECT_TRUE(sees(text("Trial of Nerve")));
    EXPECT_TRUE(sees(ofClass<CAvtIcon>().in<CLayerTimeActivity>()));
    waitUntilGone(textKey("msg_timeactivity_error1"));
    screenshot("timed_activity");

    tap(enterButton());
    waitForState(StateId::Combat);
    EXPECT_EQ(sent(msg::BattleStart).size(), 1u);
    // The battle must run on the activity's own map, or the win would be credited to another
    // stage.
    EXPECT_EQ(g_nCombatMapID, 10'002'001);
    winBattle();
    waitFor<CLayerLobby2>();
    EXPECT_GT(account().mapStars[10'002'001], 0);
    // The server has the stars already, but the client learns of them by message, and the locks
    // depend on the client's copy.
    waitUntil([] { return g_pMyInfo->GetStarByMapid(10'002'001) > 0; });

    tap(button(kLimitedButton).in<CLayerLobby2>());
    waitFor<CLayerTimeActivityMain>();
    // One win opens the next activity and no more: lock 1 is gone, lock 2 remains.
    EXPECT_FALSE(sees(lockMark(1)));
    EXPECT_TRUE(sees(lockMark(2)));
    openActivity(1);
}

TEST_F(TimedTest, ARefusedBattleExplainsItselfAndAnIncompletePartyClosesTheScreen) {
    openOverview();
    openActivity(0);
    // Both refusals must leave the screen open, so that the player can try again; the code is part
    // of the text's key.
    for (const std::uint8_t code : {4, 6}) {
        server().forceReply(Packet(msg::BattleStart).writeU8(code));
        tap(enterButton());
        EXPECT_TRUE(sees(textKey("lead_get_warrenterror" + std::to_string(code))));
    }
    EXPECT_TRUE(sees(enterButton()));

    emptyTeamSlot3();
    // Two requests have gone out by now, so the check compares with this count: with a unit
    // missing the client closes the screen and sends nothing.
    const std::size_t requests = sent(msg::BattleStart).size();
    tap(enterButton());
    EXPECT_TRUE(sees(text("VRKN")));
    EXPECT_FALSE(sees<CLayerTimeActivity>());
    EXPECT_EQ(sent(msg::BattleStart).size(), requests);
}

// The stage shows its equipment by the picture of the equipment's id, and no drop of a kind that it does not list.
TEST_F(TimedTest, AStageShowsEquipmentByItsIdAndLeavesOutSouls) {
    openOverview();
    // The rows are found in the shared tables and changed in place, before the screen is opened
    // and reads them.
    Mapdiaoluounit& stage = *findRow(g_tables.stages, &Mapdiaoluounit::mapId, timeActivityMap(0));
    // The id is copied out, because the insertion below can move the drops and leave a pointer to
    // one dangling.
    const std::uint32_t weaponId = findRow(stage.drops, &itemlootinfo::kind, DropKind::Equipment)->id;
    WeaponCell& weapon = *findRow(g_tables.weapons, &WeaponCell::id, weaponId);
    // The weapon is given the icon of another row, so that the picture by id and the picture by
    // icon differ and the test can tell which is drawn.
    const std::string rowPicture = "weaponicon/" + g_tables.weapons.back().icon;
    weapon.icon = g_tables.weapons.back().icon;
    // The souls go to the front, where they would be the first to be shown if their kind were
    // listed.
    stage.drops.insert(stage.drops.begin(), {.id = 500, .kind = DropKind::Souls, .count = 500, .chance = 10000});

    openActivity(0);
    const Query drops = tag(CLayerTimeActivity::kDrops).in<CLayerTimeActivity>();
    EXPECT_TRUE(sees(picture(formatText("weaponicon/%d.png", weaponId)).in(drops)));
    EXPECT_FALSE(sees(picture(rowPicture).in(drops)));
    EXPECT_FALSE(sees(picture("etc/hun.png")));
    // Skipping the souls must not end the list: the icons of the other drops are still there.
    EXPECT_TRUE(sees(ofClass<CAvtIcon>().in(drops)));
}

// The stamina cost under the stage wears the shadow of its kind; a stage of no known kind shows it plain.
TEST_F(TimedTest, OnlyAStageOfAKnownKindShadowsItsStaminaCost) {
    openOverview();
    Mapdiaoluounit& stage = *findRow(g_tables.stages, &Mapdiaoluounit::mapId, timeActivityMap(0));
    // Two passes over one stage: Hard must have the shadow, a kind of 0 must not.
    for (const auto& [kind, plain] : {std::pair{StageKind::Hard, false}, std::pair{StageKind{0}, true}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        stage.kind = kind;
        CLayerTimeActivity& activity = openActivity(0);
        const auto& children = activity.getChildren();
        // The label is found by its class and its exact position, so moving it in the layout means
        // changing the point here.
        const auto cost = std::ranges::find_if(children, [](const Ref<Node>& child) {
            return dynamic_cast<const CCStrokeLabel*>(child.get()) && child->getPosition() == Point(130, 22);
        });
        ASSERT_NE(cost, children.end());
        EXPECT_EQ(static_cast<const CCStrokeLabel&>(**cost).getString(), std::to_string(stage.stamina));
        const auto& drawn = (*cost)->getChildren();
        // A plain label has a single child, the drawn text; a shadow adds to or replaces it, so
        // plain is false.
        EXPECT_EQ(drawn.size() == 1 && dynamic_cast<const Label*>(drawn.front().get()), plain);
        // The second pass needs a screen built from the changed row. The references to this
        // activity and its children must not be used after this.
        activity.removeFromParent();
        tap(button(kLimitedButton).in<CLayerLobby2>());
        waitFor<CLayerTimeActivityMain>();
    }
}

class WarrantRulesTest : public SceneTest {
protected:
    // The base set-up runs first; the tables are needed for finding a chapter's last map.
    void SetUp() override {
        SceneTest::SetUp();
        loadTables();
    }
};

TEST_F(WarrantRulesTest, AChapterOpensTheWarrantsUpToItsOwn) {
    struct Case {
        std::uint32_t newest, index;
        bool lastOfChapterWon, open;
    };
    // The thousands of the newest map give its chapter. With 3010 the player is in chapter 3:
    // warrant 2 is open, warrant 3 opens once the chapter's last map is won, and warrant 4 stays
    // closed even then. A newest map of 0 stands for a player without any map.
    const Case cases[] = {
        {5012, 3, false, true}, {3010, 3, false, false}, {3010, 2, false, true},
        {3010, 3, true, true},  {3010, 4, true, false},  {0, 1, false, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.newest << " " << expected.index);
        CMyInfo player;
        if (expected.lastOfChapterWon) player.insertMapRes(GetMaxMapidByBigMap(expected.newest), 1);
        // The newest map is entered with no stars, meaning that it is reached but not won.
        if (expected.newest != 0) player.insertMapRes(expected.newest, 0);
        EXPECT_EQ(isWarrantOpen(player, expected.index), expected.open);
    }
    EXPECT_EQ(warrantPrice(0), PriceType::Warrant);
    EXPECT_EQ(warrantPrice(2), PriceType::Warrant + 2);
    // The price rises for three purchases and then stays: 7 gives the third step, and so does an
    // impossible -1, which must not reach below the first price.
    EXPECT_EQ(warrantPrice(7), PriceType::Warrant + 3);
    EXPECT_EQ(warrantPrice(-1), PriceType::Warrant + 3);
}

class WarrantTest : public TimedTest {
protected:
    CLayerWarrent& openFromPicker(std::uint32_t index) {
        // The picture's number is two above the warrant's index: index 2 taps map_elite_04.png.
        tap(button(CLayerMap::kEliteButton));
        waitFor<LayerEliteChallenge>();
        tap(button(formatText("map/mapelite/map_elite_%02d.png", index + 2)));
        return waitFor<CLayerWarrent>();
    }

    std::string label(int wanted) { return textOf(tag(wanted).in<CLayerWarrent>()); }
    // Reads the expected price from the game's own price list, so the tests hold when the prices
    // change.
    static std::string price(int step) { return std::to_string(g_pGameInfo->priceOf(PriceType::Warrant + step)); }
};

TEST_F(WarrantTest, AWarrantOpensFromThePickerFightsOnceAndLeadsBack) {
    openMapAfter(3035);
    openFromPicker(2);
    // The map of a warrant is 10'001'000 plus its index.
    EXPECT_EQ(MapId, 10'001'002u);
    EXPECT_TRUE(IsEnterWarrent);
    // The label is empty until the server has told the count, so the checks have to wait for it.
    waitUntil([&] { return !label(CLayerWarrent::kAttemptsLeft).empty(); });
    EXPECT_EQ(label(CLayerWarrent::kAttemptsLeft), "3");
    EXPECT_EQ(label(CLayerWarrent::kPrice), price(0));
    EXPECT_TRUE(sees(picture("starreward/map_wanyed_guaiwutouxiang_2.png")));
    screenshot("warrant");

    // With attempts left, buying is refused by the client, and no message goes out.
    tap(button(CLayerWarrent::kBuyButton));
    EXPECT_TRUE(sees(textKey("lead_get_warrentcnt")));
    EXPECT_TRUE(sent(msg::BuyMapChallenge).empty());

    server().forceReply(Packet(msg::BattleStart).writeU8(5));
    // The second tap falls into the button's lock, so one request is sent in spite of two taps.
    // The lock also holds after a refusal, and the test waits it out before it fights for real.
    tap(button(CLayerWarrent::kFightButton));
    tap(button(CLayerWarrent::kFightButton));
    EXPECT_EQ(sent(msg::BattleStart).size(), 1u);
    EXPECT_TRUE(sees(textKey("lead_get_warrenterror5")));
    stepSeconds(CLayerWarrent::kFightLockSeconds + 0.2f);
    tap(button(CLayerWarrent::kFightButton));
    waitForState(StateId::Combat);
    EXPECT_EQ(sent(msg::BattleStart).size(), 2u);
    winBattle();
    // The warrant was opened from the picker, so the end of the battle leads back to it.
    waitFor<LayerEliteChallenge>();
}

TEST_F(WarrantTest, AnAttemptIsBoughtOnlyWhenNoneAreLeft) {
    openMapAfter(3035);
    // No attempt is left and one has been bought, so the price shown must be that of step 1.
    server().forceReply(countReply(msg::MapChallenges, 0, 1));
    openFromPicker(3);
    waitUntil([&] { return label(CLayerWarrent::kPrice) == price(1); });
    EXPECT_EQ(label(CLayerWarrent::kAttemptsLeft), "0");

    // The server knows better: the free attempts are still there.
    tap(button(CLayerWarrent::kBuyButton));
    EXPECT_EQ(sent(msg::BuyMapChallenge).size(), 1u);
    EXPECT_TRUE(sees(textKey("lead_get_warrentcnt3")));
    // A refused purchase changes no label, even though the tip says that attempts remain.
    EXPECT_EQ(label(CLayerWarrent::kAttemptsLeft), "0");

    // The counts come from the reply and are not worked out by the client: one left and three
    // bought gives the price of step 3.
    server().forceReply(countReply(msg::BuyMapChallenge, 1, 3));
    tap(button(CLayerWarrent::kBuyButton));
    waitUntil([&] { return label(CLayerWarrent::kAttemptsLeft) == "1"; });
    EXPECT_EQ(label(CLayerWarrent::kPrice), price(3));
    EXPECT_FALSE(sent(msg::Money).empty());
}

TEST_F(WarrantTest, TheWarrantOfALaterChapterStaysClosed) {
    openMapAfter(3035);
    // The picker is bypassed here: the picture on the map opens the screen even for a closed
    // warrant, and IsEnterWarrent tells that it may not be fought.
    openChapter(4);
    tap(button("starreward/map_wanyed_daditutubiao_1.png"));
    waitFor<CLayerWarrent>();
    EXPECT_EQ(MapId, 10'001'004u);
    EXPECT_FALSE(IsEnterWarrent);
    tap(button(CLayerWarrent::kFightButton));
    EXPECT_TRUE(sees(textKey("lead_get_warrentcnt5")));
    EXPECT_TRUE(sent(msg::BattleStart).empty());
    tap(button(CLayerWarrent::kBackButton));
    EXPECT_FALSE(sees<CLayerWarrent>());
    // The screen was not reached through the picker, so going back must not open it.
    EXPECT_FALSE(sees<LayerEliteChallenge>());
}

class MvpTest : public TimedTest {};

TEST_F(MvpTest, TheBestPlayersOfAStageComeAndGoWithTheDetail) {
    openMapAfter(3007);
    openStage(3005);
    tap(kRecords);
    waitFor(text("Aurelia"));
    EXPECT_EQ(sent(msg::ClearRecords).size(), 1u);
    // The records screen can be opened from two places, and this value remembers which one it was.
    EXPECT_EQ(Enter_Isshow, CLayerMVPPlayer::kFromStageDetail);
    EXPECT_TRUE(sees(text("Cressida")));
    // Twelve icons are four war souls for each of three players; the eight stars are the sum over
    // their rows.
    EXPECT_EQ(count(picture("map/mapquest/map_star.png").in<CLayerMVPPlayer>()), 8u);
    EXPECT_EQ(count(ofClass<CAvtIcon>().in<CLayerMVPPlayer>()), 12u);
    // The map's own back button is hidden while the records are open and must return when they
    // close.
    EXPECT_FALSE(sees(button("map/map_back.png")));
    screenshot("mvp_players");

    tap(button(CLayerMVPPlayer::kBackButton).in<CLayerMVPPlayer>());
    EXPECT_FALSE(sees<CLayerMVPPlayer>());
    EXPECT_TRUE(sees(button("map/map_back.png")));
}

TEST_F(MvpTest, ASoulShowsTheLevelThatItsExperienceGivesAtItsOwnQuality) {
    ObjectUnitInfo soul{.uid = 5, .base = {.unitId = 10009, .quality = kQualityC}};
    // The experience is chosen to give level 37 at this soul's quality, so a calculation with
    // another quality could give a different level. The level is drawn digit by digit, as a 3 and
    // a 7.
    soul.exp = unitExpAtLevel(37, kQualityC);
    Packet records(msg::ClearRecords);
    records.writeU32(1).writeU32(0).writeString("Dolores").writeU8(1).writeU32(0).writeU8(1) << soul;
    // A record has places for four war souls; empty ones fill the three that this player does not
    // use.
    server().forceReply(records << ObjectUnitInfo{} << ObjectUnitInfo{} << ObjectUnitInfo{});
    openOverview();
    openActivity(0);
    tap(kRecords.in<CLayerTimeActivity>());
    waitFor(text("Dolores"));
    const Query icon = ofClass<CAvtIcon>().in<CLayerMVPPlayer>();
    EXPECT_TRUE(sees(picture("icons/main_icon_3.png").in(icon)));
    EXPECT_TRUE(sees(picture("icons/main_icon_7.png").in(icon)));
}

TEST_F(MvpTest, ShortAndOversizedRecordsChangeNothingButTheRowsThatFit) {
    openOverview();
    openActivity(0);
    tap(kRecords.in<CLayerTimeActivity>());
    waitFor(text("Aurelia"));
    EXPECT_EQ(Enter_Isshow, CLayerMVPPlayer::kFromTimeActivity);

    // Four war souls of no known kind, whose figures add up to 12345.
    std::array<ObjectUnitInfo, 4> team{};
    // The figures are spread over several souls and attributes, so the sum is right only if they
    // are all added: 12000 + 300 + 45 = 12345.
    team[0].base.attr[0].value = 12000;
    team[1].base.attr[2].value = 300;
    team[3].base.attr[5].value = 45;
    // The count promises 1000 records, but one is complete and a second breaks off after its name.
    // The first must be shown and the second dropped. Its last byte before the souls asks for nine
    // stars, three times what a row can show.
    Packet oversized(msg::ClearRecords);
    oversized.writeU32(1000).writeU32(0).writeString("Dolores").writeU8(200).writeU32(5000).writeU8(9);
    for (const ObjectUnitInfo& unit : team) oversized << unit;
    oversized.writeU32(0).writeString("Cut");
    // The copy is taken before the message is pushed, so that the reader can be tested on the same
    // bytes by itself.
    Packet copy = oversized;
    push(oversized);
    EXPECT_TRUE(sees(text("Dolores")));
    EXPECT_TRUE(sees(text("12345")));
    EXPECT_FALSE(sees(text("Cut")));
    EXPECT_FALSE(sees(text("Aurelia")));
    // The first row is drawn anew: three stars for nine, in place of the first player's three.
    EXPECT_EQ(count(picture("map/mapquest/map_star.png").in<CLayerMVPPlayer>()), 8u);

    copy.rewind();
    const std::vector<ClearRecord> records = readClearRecords(copy);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(teamPower(records[0]), 12345u);
    // Neither a count of zero nor a message without a count may clear the rows already shown.
    push(Packet(msg::ClearRecords).writeU32(0));
    push(Packet(msg::ClearRecords));
    EXPECT_TRUE(sees(text("Dolores")));
}

// However often the records come, each row shows its badge, stars and war souls once.
TEST_F(MvpTest, RepeatedRecordsDrawEachRowOnce) {
    openOverview();
    openActivity(0);
    tap(kRecords.in<CLayerTimeActivity>());
    waitFor(text("Aurelia"));
    const auto record = [] {
        Packet records(msg::ClearRecords);
        records.writeU32(1).writeU32(0).writeString("Dolores").writeU8(1).writeU32(0).writeU8(2);
        return records << ObjectUnitInfo{.base = {.unitId = 10009}} << ObjectUnitInfo{} << ObjectUnitInfo{}
                       << ObjectUnitInfo{};
    };
    // All the replies arrive before one step, so anything that a row adds without removing the old
    // would be there hundreds of times.
    for (int reply = 0; reply < 500; ++reply) server().push(record());
    step();
    // The new record replaces the first row only: its three stars become two, 8 - 3 + 2 = 7, and
    // its four icons become one, 12 - 4 + 1 = 9, because empty souls get no icon.
    EXPECT_EQ(count(picture("map/mapquest/map_star.png").in<CLayerMVPPlayer>()), 8u - 3u + 2u);
    EXPECT_EQ(count(ofClass<CAvtIcon>().in<CLayerMVPPlayer>()), 12u - 4u + 1u);
    EXPECT_EQ(count(picture("main/interface_up_vip_1.png").in<CLayerMVPPlayer>()), 1u);
}

}  // namespace
}  // namespace kavo::test
