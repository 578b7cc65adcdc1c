/*
 * Climbs, sweeps and resets the tower through its two layers, LayerTower and the sweep show
 * LayerAutoTower. The tower is opened on an account with a chosen best room; server pushes and
 * forced replies then create states that play would reach slowly or not at all. Labels, floor
 * pictures, log lines and sent requests show the outcome. The last two tests check the room
 * arithmetic and the pairing of rooms with rewards without any screen.
 */
#include <gmock/gmock.h>

#include "render/Label.h"
#include "roster/team/CLayerSouls.h"
#include "ui/layout/Lists.h"
#include "ui/overlays/BusyCircle.h"
#include "world/MapFixture.h"
#include "world/tower/LayerAutoTower.h"
#include "world/tower/LayerTower.h"

namespace kavo::test {
namespace {

using Activity_Tower::cengguan;

const Query kBegin = button(LayerTower::kBeginButton);
const Query kReset = button(LayerTower::kResetButton).in<LayerTower>();
const Query kAutoBox = tag(LayerTower::kAutoBox);
const Query kSkip = button(LayerAutoTower::kFinishButton).in<LayerAutoTower>();
const Query kDone = button(LayerAutoTower::kBackButton).in<LayerAutoTower>();
const Query kClearedFloor = picture("tower/chuzhen_tower_layer_pass.png");

class TowerTest : public MapFixture {
protected:
    // At the foot of the tower, which was once climbed as far as `best`.
    void openTower(cengguan best = {}) {
        // Gives three stars to each room from the first up to the best. For {2, 3} that is 10 + 3
        // = 13 rooms, from 9'001'001 to 9'002'003; the default value clears none.
        openMapAfter(3007, [best](server::Account& account) {
            for (int room = 1; room <= best.clearedCount(); ++room) account.mapStars[cengguan{}.plus(room).mapId()] = 3;
        });
        tap(button(CLayerMap::kTowerButton));
        step();
    }

    // Sends a state that nobody asked for, which lets a test stand in a room that the account
    // itself has not reached.
    void pushState(std::uint32_t current, std::uint32_t best, int freeResets = 1, int paidResets = 2) {
        push(Packet(msg::TowerState).writeU32(current).writeU32(best).writeU8(freeResets).writeU8(paidResets).writeU8(0)
             << 50);
    }

    // The box is a switch that turns the begin button from a fight into a sweep. It stays on after
    // a refusal, so tapping it again turns it off; after a finished sweep it has to be set again.
    void startSweep() {
        tap(kAutoBox);
        tap(kBegin);
    }

    // Also the lines that have scrolled out of view.
    std::vector<std::string> logLinesWith(const std::string& part) {
        std::vector<std::string> lines;
        // The whole log is one table row with the lines as its children. They are read directly
        // because a line outside the view would not count as seen; children that are not labels
        // are skipped.
        auto* log = widget<TableView>(waitFor<LayerAutoTower>(), LayerAutoTower::kLog);
        for (const Ref<Node>& line : rowsOf(log)->GetItem(0)->getChildren()) {
            const auto* label = dynamic_cast<const Label*>(line.get());
            if (label && label->getString().find(part) != std::string::npos) lines.push_back(label->getString());
        }
        return lines;
    }

    std::string position(int label) { return textOf(tag(label).with(textWith("Floor"))); }
};

TEST_F(TowerTest, AFloorsLastRoomIsFoughtAndTheTowerComesBackWithItsReward) {
    openTower();
    pushState(9'001'009, 9'001'009);
    EXPECT_TRUE(sees(picture("tower/chuzhen_tower_layer_9.png")));
    tap(kBegin);
    EXPECT_EQ(sent(msg::BattleStart).at(0).readU32(), 9'001'010u);
    winBattle();

    waitFor<LayerTower>();
    waitFor(textWith("Floor cleared!"));
    EXPECT_EQ(position(LayerTower::kCurrentLabel), "Floor 1, room 10");
    EXPECT_EQ(count(kClearedFloor), 1u);
    // After room 10 the floor counts as cleared and no floor is marked as under way. The next
    // fight carries over to room 1 of floor 2.
    EXPECT_FALSE(sees(picture("tower/chuzhen_tower_layer_ing.png")));
    tap(kBegin);
    EXPECT_EQ(sent(msg::BattleStart).at(1).readU32(), 9'002'001u);
}

// A server that repeats the sweep's reply brings no second show over the first: the later takes its place.
TEST_F(TowerTest, ARepeatedSweepReplyShowsOneSweep) {
    openTower({2, 3});
    startSweep();
    waitFor<LayerAutoTower>();
    for (int reply = 0; reply < 200; ++reply) {
        // The reply repeats the player's present crystals, so that taking it over does not change
        // them.
        server().push(Packet(msg::SweepTower).writeU8(0).writeU32(9'002'003).writeU8(0).writeU32(g_pMyInfo->crystals)
                      << std::uint32_t{0});
    }
    step();
    EXPECT_EQ(count(ofClass<LayerAutoTower>()), 1u);
    // The first sweep climbed as far as the tower allows, so the later ones have nothing left to show.
    tap(kDone);
    waitUntilGone<LayerAutoTower>();
    EXPECT_EQ(position(LayerTower::kCurrentLabel), "Floor 2, room 3");
}

TEST_F(TowerTest, ItIsSweptResetAndSweptAgainForCrystals) {
    openTower({2, 3});
    const std::uint32_t crystals = g_pMyInfo->crystals;
    startSweep();
    stepSeconds(1.7f);
    screenshot("tower_sweep");
    // The log grows while the show runs: three rooms so far, the last with the gold of room 3.
    EXPECT_EQ(logLinesWith("cleared!").size(), 3u);
    EXPECT_TRUE(sees(textKey("dlg_tower_tip2", GetDituName(9'001'003)->gold)));
    EXPECT_FALSE(sees(kDone));
    waitFor(kDone);
    EXPECT_TRUE(sees(picture("tower/chuzhen_tower_tips_pass.png")));
    EXPECT_TRUE(sees(tag(LayerAutoTower::kFirstFloorMarker + 1).in<LayerAutoTower>()));
    tap(kDone);
    EXPECT_EQ(position(LayerTower::kCurrentLabel), "Floor 2, room 3");
    // Watching the first sweep to its end costs no crystals.
    EXPECT_EQ(g_pMyInfo->crystals, crystals);
    EXPECT_EQ(g_pMyInfo->gold, account().gold);
    EXPECT_EQ(g_pMyInfo->units.size(), account().units.size());

    tap(kReset);
    EXPECT_EQ(count(kClearedFloor), 0u);
    EXPECT_TRUE(sees("Resets:2left today, the next for 50"));
    startSweep();
    stepSeconds(0.7f);
    // Skipping brings all 13 lines at once, ten for floor 1 and three for floor 2.
    tap(kSkip);
    EXPECT_EQ(logLinesWith("cleared!").size(), 13u);
    screenshot("tower_sweep_done");
    tap(kDone);
    // The reset, the second sweep and the skip cost 30 together. That is less than the 50 named
    // for the next reset, so this reset was free.
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 20 - 10);
    screenshot("tower");

    tap(button(LayerTower::kLineupButton));
    EXPECT_TRUE(sees<CLayerSouls>());
}

TEST_F(TowerTest, ASweepFromHalfWayLogsEachRoomsOwnReward) {
    openTower({1, 4});
    tap(kBegin);
    winBattle();
    waitFor<LayerTower>();
    step(2);
    startSweep();
    waitFor(kDone);
    const auto goldOf = [](std::uint32_t room) { return formatKey("dlg_tower_tip2", GetDituName(room)->gold); };
    // Room 1 was fought by hand, so the log has to start with room 2. A list of rewards shifted by
    // one room would show here as the wrong gold.
    EXPECT_THAT(logLinesWith("Gold:"), testing::ElementsAre(goldOf(9'001'002), goldOf(9'001'003), goldOf(9'001'004)));
}

TEST_F(TowerTest, WhatCannotBeDoneIsNotAskedFor) {
    openTower();
    // At the foot there is nothing to reset, and without a cleared room there is nothing to sweep.
    tap(kReset);
    EXPECT_TRUE(sees(textKey("dlg_tower_tip18")));
    startSweep();
    EXPECT_TRUE(sees(textKey("dlg_tower_tip16")));

    // Turns the sweep off again, so that the begin button at the top of the tower tries a fight.
    tap(kAutoBox);
    pushState(9'009'010, 9'009'010);
    EXPECT_EQ(count(kClearedFloor), 9u);
    tap(kBegin);
    // All three refusals come from the client, before a request is sent.
    for (const MessageId id : {msg::ResetTower, msg::SweepTower, msg::BattleStart}) EXPECT_TRUE(sent(id).empty());
}

TEST_F(TowerTest, ARoomBeyondAFloorsLastLeavesThatFloorAsItWas) {
    openTower();
    pushState(9'002'005, 9'002'005);
    EXPECT_TRUE(sees(picture("tower/chuzhen_tower_layer_5.png")));
    // A floor has ten rooms, so there is no picture for room 15. The label follows the server's
    // number, while the floor keeps the picture it had for room 5.
    pushState(9'002'015, 9'002'015);
    EXPECT_EQ(position(LayerTower::kCurrentLabel), "Floor 2, room 15");
    EXPECT_TRUE(sees(picture("tower/chuzhen_tower_layer_5.png")));
    EXPECT_EQ(count(kClearedFloor), 1u);
}

TEST_F(TowerTest, RefusalsAreExplained) {
    openTower({1, 9});
    // Room 2 with a best of room 9 permits both a reset and a sweep, so the requests go out and
    // the server's codes are what is refused.
    pushState(9'001'002, 9'001'009);
    server().forceReply(Packet(msg::ResetTower).writeU8(4));
    tap(kReset);
    EXPECT_TRUE(sees(textKey("dlg_tower_tip12")));

    tap(kAutoBox);
    for (const auto& [code, tip] : {std::pair{1, "dlg_tower_tip13"}, {2, "dlg_tower_tip14"}}) {
        server().forceReply(Packet(msg::SweepTower).writeU8(code));
        tap(kBegin);
        EXPECT_TRUE(sees(textKey(tip)));
    }
    // Code 3 makes the tower drop the pushed room 2 and show the server's own state, room 0. The
    // extra frame gives that state time to arrive.
    server().forceReply(Packet(msg::SweepTower).writeU8(3));
    tap(kBegin);
    step();
    EXPECT_EQ(position(LayerTower::kCurrentLabel), "Floor 1, room 0");

    tap(kBegin);
    // The crystals are taken away while the sweep is running, so it is the skip that fails. The
    // button must stay and the busy circle must go, so that the show can continue.
    editAccount([](server::Account& account) { account.crystals = 0; });
    tap(kSkip);
    EXPECT_TRUE(sees(textKey("dlg_tower_tip14")));
    EXPECT_FALSE(BusyCircle::current());
    EXPECT_TRUE(sees(kSkip));
}

TEST_F(TowerTest, ASweepReplyThatIsCutShortCanBeLeftAndCostsNothing) {
    openTower({1, 5});
    const std::uint32_t crystals = g_pMyInfo->crystals;
    // The reply ends right after its success byte. The missing crystals must not be read as zero,
    // and the show must still offer its way out.
    server().forceReply(Packet(msg::SweepTower).writeU8(0));
    startSweep();
    EXPECT_EQ(g_pMyInfo->crystals, crystals);
    tap(kDone);
    EXPECT_EQ(position(LayerTower::kBestLabel), "Floor 1, room 5");
}

TEST(TowerPositionTest, NothingClearedIsTheFootOfTheFirstFloor) {
    using Activity_Tower::getcengguan;
    // A map id is 9'000'000 plus the floor times 1000 plus the room, so 9'002'010 is floor 2, room
    // 10. Both 0 and 9'001'000 mean that nothing is cleared.
    const std::pair<std::uint32_t, std::pair<int, int>> cases[] = {
        {0, {1, 0}}, {9'001'000, {1, 0}}, {9'001'001, {1, 1}}, {9'002'010, {2, 10}}, {9'009'010, {9, 10}}};
    for (const auto& [mapId, expected] : cases) {
        SCOPED_TRACE(mapId);
        const cengguan position = getcengguan(mapId);
        EXPECT_EQ(std::pair(position.floor, position.stage), expected);
    }
    // One room past the tenth carries over to the next floor.
    EXPECT_EQ(getcengguan(9'002'010).plus(1).mapId(), 9'003'001u);
    EXPECT_EQ(getcengguan(0).plus(1).mapId(), 9'001'001u);
}

TEST(SweepListTest, PairsStagesWithTheirRewards) {
    using Golds = std::vector<std::uint32_t>;
    const auto golds = [](cengguan from, cengguan to) {
        Golds found;
        for (const auto& swept : Activity_Tower::calcSweepList(from, to, {{.gold = 10}, {.gold = 11}, {.gold = 12}})) {
            found.push_back(swept.reward.gold);
        }
        return found;
    };
    // The start room is left out and the end room included. From the foot, the first reward
    // belongs to room 1.
    EXPECT_EQ(golds({1, 0}, {1, 3}), (Golds{10, 11, 12}));
    // From any other room the first reward belongs to the start room itself and is skipped, which
    // leaves 11 and 12. The third room has no reward in the list and gets an empty one.
    EXPECT_EQ(golds({2, 10}, {3, 3}), (Golds{11, 12, 0}));
    EXPECT_EQ(golds({3, 3}, {3, 3}), Golds{});
    // Past the tower's top the list goes on as far as the server says.
    EXPECT_EQ(golds({9, 8}, {10, 2}), (Golds{11, 12, 0, 0}));
}

}  // namespace
}  // namespace kavo::test
