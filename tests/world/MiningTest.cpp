// The gold mine and the mushroom field.
#include "core/data/CGameInfo.h"
#include "social/LayerSheJiao.h"
#include "support/GuideSteps.h"
#include "support/MainTest.h"
#include "ui/layout/FindWidget.h"
#include "widgets/MenuItem.h"
#include "world/mining/CLayerMiningUpdate.h"
#include "world/mining/CMiningMgr.h"
#include "world/mushroom/CLayerMushroomTips.h"
#include "world/mushroom/CMushroomMgr.h"

namespace kavo::test {
namespace {

// One refused request: the message, the result byte and the text key of the tip. Result numbers
// belong to their message, so the same number can stand for different tips.
struct Refusal {
    MessageId id;
    std::uint8_t result;
    const char* tip;
};

class MiningTest : public MainTest {
protected:
    // The account has VIP level 8 before the player enters; the upgrades have refusals of their
    // own for VIP 5 and VIP 8.
    void prepare(server::Account& account) override { account.vipLevel = 8; }

    void openMine() {
        tapBar(LAYER_SOCIAL);
        tap(Point(240, 285));
        waitFor<CLayerMining>();
        step();
    }
    // The same spot starts a run, collects a finished one or does nothing, depending on the mine's
    // state.
    void tapMine() { tap(Point(240, 400)); }
    void upgrade() {
        tap(button(CLayerMining::kUpgradeButton));
        screenshot("mining_upgrade");
        tap(button(CLayerMiningUpdate::kOkButton));
    }
    // The badge belongs to the main frame, not to the mine, so it can be seen without the mining
    // screen.
    bool seesBadge() { return sees(tag(CLayerMain::kMiningMarker).in<CLayerMain>()); }
};

TEST_F(MiningTest, ARunIsStartedWaitedForAndCollected) {
    openMine();
    screenshot("mining_idle");
    tapMine();
    EXPECT_FALSE(mine().isIdle());
    // A run lasts 600 seconds; after 2.5 of them 597 whole seconds are left, shown as 9 minutes
    // and 57 seconds.
    stepSeconds(2.5f);
    EXPECT_EQ(textOf(tag(CLayerMining::kCountdown)), "00 : 09 : 57");
    EXPECT_TRUE(heard("music/mining.mp3"));
    tapMine();
    // The two counts are added because a tap while digging must send neither request; the one
    // message is the start from before.
    EXPECT_EQ(sent(msg::MiningStart).size() + sent(msg::MiningCollect).size(), 1U);
    screenshot("mining_digging");

    // Together with the 2.5 seconds above this passes the 600, so the run is finished and the
    // badge lights up.
    stepSeconds(599);
    EXPECT_TRUE(sees(tag(CLayerMining::kCollectHint)) && seesBadge());
    const std::uint32_t before = g_pMyInfo->gold;
    tapMine();
    EXPECT_GT(g_pMyInfo->gold, before);
    EXPECT_EQ(g_pMyInfo->gold, account().gold);
    // The tip names the gain, not the new total, so it is worked out from the gold noted before
    // the tap.
    EXPECT_TRUE(sees(textKey("mining_pick", g_pMyInfo->gold - before)));
    EXPECT_TRUE(sees(tag(CLayerMining::kStartHint)) && !seesBadge());
    tap(button(CLayerMining::kReturnButton));
    EXPECT_FALSE(sees<CLayerMining>());
}

// One gold effect and one success effect, made with the screen, celebrate every collection.
TEST_F(MiningTest, CollectionsReplayTheSameEffects) {
    openMine();
    // The count is taken before the first reply; if each collection made new effects, it would
    // grow with the three that follow.
    const std::size_t effects = waitFor<CLayerMining>().anims().size();
    // The reply carries the new gold total, not the gain, hence the player's present gold plus 10.
    for (int reply = 0; reply < 3; ++reply) push(Packet(msg::MiningCollect).writeU8(0).writeU32(g_pMyInfo->gold + 10));
    EXPECT_EQ(waitFor<CLayerMining>().anims().size(), effects);
    EXPECT_TRUE(heard("music/update.mp3"));
}

// Hours are not cut to a byte: a run of more than 255 hours shows them all.
TEST_F(MiningTest, TheCountdownShowsHoursMinutesAndSeconds) {
    openMine();
    const std::pair<std::uint32_t, std::string_view> countdowns[] = {
        {36000, "10 : 00 : 00"}, {3599, "00 : 59 : 59"}, {1000000, "277 : 46 : 40"}};
    for (const auto& [seconds, shown] : countdowns) {
        push(Packet(msg::MiningState).writeU8(0).writeU8(0).writeU32(seconds));
        EXPECT_EQ(textOf(tag(CLayerMining::kCountdown)), shown) << seconds;
    }
}

TEST_F(MiningTest, TwoUpgradesCostCrystals) {
    openMine();
    const std::uint32_t before = g_pMyInfo->crystals;
    upgrade();
    EXPECT_EQ(g_pMyInfo->crystals, before - 200);
    stepSeconds(4);
    upgrade();
    stepSeconds(4);
    // The first upgrade costs 200 crystals and the second 400, so 600 are gone in all. The mine is
    // then at its highest level and the upgrade button disappears.
    EXPECT_EQ(g_pMyInfo->crystals, before - 600);
    EXPECT_TRUE(sees(tag(3519)) && !sees(tag(3501)) && !sees(button(CLayerMining::kUpgradeButton)));
    screenshot("mining_upgraded");
}

// At the highest level nothing opens the dialog, which keeps the layout's words in the offer's colours.
TEST_F(MiningTest, TheUpgradeOfferKeepsItsColoursAtEveryLevel) {
    for (const std::uint8_t level : {0, 1, 2}) {
        push(Packet(msg::MiningState).writeU8(level).writeU8(0).writeU32(0));
        ASSERT_EQ(mine().level(), level);
        // The dialog is built directly and held by the Ref, since at level 2 no button leads to
        // it. It must be made after the state is applied, which the ASSERT makes sure of.
        const Ref<CLayerMiningUpdate> dialog = CLayerMiningUpdate::create();
        for (const int label : {CLayerMiningUpdate::kTitle, CLayerMiningUpdate::kPrice}) {
            EXPECT_EQ(widget(dialog.get(), label)->getColor(), (Color{248, 204, 18})) << int{level} << ' ' << label;
        }
    }
}

TEST_F(MiningTest, TheBadgeFollowsTheStateWithoutTheScreen) {
    // Level 3 is unknown and is taken as 0, but the rest of the reply still counts: no seconds
    // left means something to collect, so the badge shows. Five seconds left turn it off again.
    push(Packet(msg::MiningState).writeU8(3).writeU8(0).writeU32(0));
    EXPECT_EQ(mine().level(), 0);
    EXPECT_TRUE(g_pGameInfo->miningMark && seesBadge());
    push(Packet(msg::MiningState).writeU8(1).writeU8(0).writeU32(5));
    EXPECT_FALSE(g_pGameInfo->miningMark || seesBadge());
}

TEST_F(MiningTest, RefusalsAreExplained) {
    openMine();
    const Refusal refusals[] = {
        {msg::MiningStart, 1, "mining_no_cool"},       {msg::MiningStart, 2, "mining_not_pick"},
        {msg::MiningCollect, 3, "mining_cannot_pick"}, {msg::MiningUpgrade, 4, "mining_max_level"},
        {msg::MiningUpgrade, 6, "error_mining_vip5"},  {msg::MiningUpgrade, 7, "error_mining_vip8"},
        {msg::MiningCollect, 1, "mining_no_cool"},     {msg::MiningUpgrade, 1, "mining_no_cool"},
    };
    // A refusal consists of the result byte alone, so the client must not wait for the fields of a
    // success.
    for (const auto& [id, result, tip] : refusals) {
        push(Packet(id).writeU8(result));
        EXPECT_TRUE(sees(textKey(tip))) << tip;
    }
    EXPECT_TRUE(mine().isIdle());
    // Too few crystals are answered with the picture of the crystal offer instead of a tip; this
    // reply has the level and the crystals after its result.
    push(Packet(msg::MiningUpgrade).writeU8(5).writeU8(0).writeU32(g_pMyInfo->crystals));
    EXPECT_TRUE(sees(picture("etc/addmoney_shuijing.png")));
}

TEST_F(MiningTest, RepliesCutShortOrWithAnUnknownFlagChangeNothing) {
    openMine();
    const std::uint32_t gold = g_pMyInfo->gold;
    const std::uint32_t crystals = g_pMyInfo->crystals;
    // The three replies lack the seconds, half of the gold and the crystals. Each has readable
    // fields before the gap, such as level 1 here, and none of them may be applied.
    push(Packet(msg::MiningState).writeU8(1).writeU8(0));
    push(Packet(msg::MiningCollect).writeU8(0).writeU16(7));
    push(Packet(msg::MiningUpgrade).writeU8(0).writeU8(2));
    EXPECT_EQ(std::tuple(g_pMyInfo->gold, g_pMyInfo->crystals, mine().level(), mine().isIdle()),
              std::tuple(gold, crystals, 0, true));
    EXPECT_FALSE(seesBadge());

    // This reply has its full length, but its flag is neither of the known values. The mine then
    // offers nothing: no hint, no badge, and a tap that sends no request.
    push(Packet(msg::MiningState).writeU8(0).writeU8(2).writeU32(0));
    EXPECT_FALSE(sees(tag(CLayerMining::kStartHint)) || sees(tag(CLayerMining::kCollectHint)) || seesBadge());
    tapMine();
    EXPECT_TRUE(sent(msg::MiningStart).empty() && sent(msg::MiningCollect).empty());
}

TEST_F(MiningTest, TheGuideWalksThroughItsFourSteps) {
    tapBar(LAYER_SOCIAL);
    // The guide is set up before the mine opens, so that its first step is waiting when the screen
    // appears.
    guides().setCurrentId(kGuideMining);
    guides().create(kGuideMining, 4, 0);
    mainScreen<LayerSheJiao>()->goMining();
    // Each step has to show its own text before it is obeyed; after the fourth the guide must have
    // ended.
    for (int lead = 1; lead <= 4; ++lead) {
        waitFor(textKey("lead_mining_" + std::to_string(lead)));
        obeyGuideStep(*this);
    }
    EXPECT_FALSE(guides().isRunning());
}

class MushroomTest : public MainTest {
protected:
    // The position of spot 0 on the screen.
    static constexpr Point kFirstSpot{440, 225};

    void SetUp() override {
        MainTest::SetUp();
        tapBar(LAYER_SOCIAL);
        // The screen is added to the social screen directly and registered with the manager as
        // well, since replies are handled there. Its return button must clear this registration.
        mushrooms().setScreen(mainScreen<LayerSheJiao>()->addChild(CLayerMushroom::create()));
        step();
    }

    // Pushes a whole field as the server would: a 32-bit count, then spot, kind and remaining
    // seconds of each mushroom.
    void plant(const std::vector<PlantedMushroom>& field) {
        push(Packet(msg::MushroomField)
                 .writeList<std::uint32_t>(field, [](Packet& out, const PlantedMushroom& mushroom) {
                     out << mushroom.spot << mushroom.kind << mushroom.growthSeconds;
                 }));
    }
};

TEST_F(MushroomTest, AFieldIsGrownRipenedAndPicked) {
    EXPECT_FALSE(sees(button(CLayerMushroom::kFinishButton)));
    const std::uint32_t before = g_pMyInfo->crystals;
    tap(button(CLayerMushroom::kFirstMedicineButton + 2));
    EXPECT_TRUE(sees(textKey("mushroom_use_senior2")));
    // Chooses the second way to pay, which costs 400 crystals.
    tap(button(CLayerMushroomTips::kFirstCheckButton + 1));
    screenshot("mushroom_tonic");
    tap(button(CLayerMushroomTips::kOkButton));
    EXPECT_EQ(g_pMyInfo->crystals, before - 400);
    EXPECT_EQ(textOf(tag(CLayerMushroom::kFirstMedicineCount + 2)), "4");
    step(2);
    screenshot("mushroom_growing");
    tap(kFirstSpot);
    // The mushrooms are still growing, so the tap must not ask the server for anything.
    EXPECT_TRUE(sent(msg::MushroomPick).empty());

    tap(button(CLayerMushroom::kFinishButton));
    EXPECT_EQ(g_pMyInfo->crystals, account().crystals);
    EXPECT_FALSE(sees(tag(CLayerMushroom::kCountdown)));
    step(2);
    screenshot("mushroom_ripe");
    tap(kFirstSpot);
    // The second tap comes before the first has been worked off on the screen, and may not lead to
    // a second request for the same spot.
    tap(kFirstSpot);
    EXPECT_EQ(sent(msg::MushroomPick).size(), 1U);
    EXPECT_EQ(textOf(tag(CLayerMushroom::kFirstStockLabel + 2)), "1");
    stepSeconds(2);
    tap(button(CLayerMushroom::kReturnButton));
    EXPECT_EQ(mushrooms().screen(), nullptr);
}

TEST_F(MushroomTest, EachRipensAtItsOwnTimeAndUnknownOnesAreLeftOut) {
    // Spots end at 19 and kinds at 3, so the last two entries are left out. Had they counted, the
    // countdown would start from 500 seconds and not from 120.
    plant({{0, 1, 2}, {19, 1, 120}, {20, 1, 500}, {3, 4, 500}});
    step(2);
    EXPECT_EQ(textOf(tag(CLayerMushroom::kCountdown)), "00 : 01 : 59");
    stepSeconds(2);
    // After the wait only the mushroom with 2 seconds is ripe. Of the two taps just one leads to a
    // request, and it names spot 0.
    tap(Point(70, 440));
    tap(kFirstSpot);
    ASSERT_EQ(sent(msg::MushroomPick).size(), 1U);
    EXPECT_EQ(sent(msg::MushroomPick)[0].readU8(), 0);

    // Three replies that must not reach the stock: an amount of 10,000, the unknown kind 4 and the
    // unknown spot 20.
    push(Packet(msg::MushroomPick).writeU8(0).writeU8(0).writeU8(1).writeU32(10000));
    push(Packet(msg::MushroomPick).writeU8(0).writeU8(0).writeU8(4).writeU32(1));
    push(Packet(msg::MushroomPick).writeU8(0).writeU8(20).writeU8(1).writeU32(1));
    EXPECT_EQ(mushrooms().stock, decltype(mushrooms().stock){});
}

TEST_F(MushroomTest, RepliesCutShortLeaveTheMoneyAndTheStock) {
    plant({{0, 1, 0}});
    step(2);
    const std::uint32_t gold = g_pMyInfo->gold;
    const std::uint32_t crystals = g_pMyInfo->crystals;
    // Four different counts, so that a changed or shifted entry would be noticed.
    mushrooms().stock = {1, 2, 3, 4};
    // Each reply ends too early: no crystals, half a number, two of four stocks, and a pick
    // without its amount. Money and stock must stay as they were.
    push(Packet(msg::MushroomUseMedicine).writeU8(0).writeU8(0));
    push(Packet(msg::MushroomRipen).writeU8(0).writeU16(1));
    push(Packet(msg::MushroomStock).writeU32(9).writeU32(9));
    push(Packet(msg::MushroomPick).writeU8(0).writeU8(0).writeU8(1));
    EXPECT_EQ(std::tuple(g_pMyInfo->gold, g_pMyInfo->crystals), std::tuple(gold, crystals));
    EXPECT_EQ(mushrooms().stock, (decltype(mushrooms().stock){1, 2, 3, 4}));
    EXPECT_TRUE(sent(msg::MushroomField).size() >= 2U);
}

TEST_F(MushroomTest, RefusalsAreExplained) {
    // The meaning of a number depends on its message: 1 says that mushrooms are already growing
    // when medicine is used, and that there is none when picking.
    const Refusal refusals[] = {
        {msg::MushroomUseMedicine, 4, "mushroom_no_cash"},     {msg::MushroomUseMedicine, 1, "mushroom_exist_mushroom"},
        {msg::MushroomUseMedicine, 2, "mushroom_no_medicine"}, {msg::MushroomUseMedicine, 3, "mushroom_no_itemcode"},
        {msg::MushroomPick, 1, "mushroom_no_mushroom"},        {msg::MushroomPick, 2, "mushroom_max_mushroom"},
        {msg::MushroomRipen, 4, "mushroom_no_cash"},
    };
    for (const auto& [id, result, tip] : refusals) {
        push(Packet(id).writeU8(result));
        EXPECT_TRUE(sees(textKey(tip)));
    }
}

}  // namespace
}  // namespace kavo::test
