/*
 * Checks the dragon summon window against the hours of the day, from a table of phase times up to
 * whole days played through the window. The fixture opens a city and its window, moves the wall
 * clock, taps parts found by tag, and compares the shown pictures and texts with the client's data
 * and the test server's city. Phases follow from the clock, so a test has to move the hour forward
 * in the day's order: order, summon, burning, order again.
 */
#include "base/Clock.h"
#include "core/data/CMyInfo.h"
#include "dragoncity/DragonFixture.h"
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"
#include "dragoncity/summon/CDragonSummonUI.h"
#include "equipment/dialogs/CDlgWeaponRule.h"

namespace kavo::test {
namespace {

using enum CDragonSummonUI::Tag;

constexpr int kCentre = 500;
constexpr int kHour = 3600;

// The second figure is the number of seconds left in the phase. Two rounds fit in a day: summoning
// starts at 12 and 19, burning at 13 and 20, ordering at 15 and 22. The last order phase runs over
// midnight, so at 22:30 there are 13.5 hours to go until noon.
TEST(DragonSummonPhaseTest, FollowsTheHoursOfTheDay) {
    using enum JieDuan;
    const struct {
        int hour, minute, second;
        SummonPhase expected;
    } cases[] = {
        {0, 0, 0, {Order, 12 * kHour}},   {11, 59, 59, {Order, 1}},         {12, 0, 0, {Summon, kHour}},
        {12, 59, 59, {Summon, 1}},        {13, 0, 0, {Burning, 2 * kHour}}, {15, 0, 0, {Order, 4 * kHour}},
        {19, 30, 0, {Summon, kHour / 2}}, {21, 59, 0, {Burning, 60}},       {22, 30, 0, {Order, 27 * kHour / 2}},
    };
    for (const auto& [hour, minute, second, expected] : cases) {
        std::tm time{};
        time.tm_hour = hour;
        time.tm_min = minute;
        time.tm_sec = second;
        EXPECT_EQ(getCurJieduan(time), expected) << hour << ':' << minute;
    }
}

class DragonSummonTest : public DragonFixture {
protected:
    static Query part(int wanted) { return tag(wanted).in<CDragonSummonUI>(); }
    // Works as long as the box tags follow one another in the order of the Face values, starting
    // from the east.
    static Query box(Face face) { return part(kEastBox + static_cast<int>(face - kEast)); }
    static Query summonPicture(const std::string& name) { return picture("dragon/summon/contest_beckon" + name); }

    void openSummon(int cityTag) {
        openDragonCity(cityTag);
        tap(button(CDragonMainUI::kSummonButton).in<CDragonMainUI>());
    }

    // Counts from kStartTime as ten o'clock, so hour 13 is three hours after it. The step lets the
    // game notice the new time.
    void goToHour(int hour) {
        wallclock::set(kStartTime + (hour - 10) * kHour);
        step();
    }
};

TEST_F(DragonSummonTest, TheCentresHolderOrdersTheDragonAndWatchesItThroughEveryPhase) {
    openSummon(kCentre);
    EXPECT_EQ(count(textKey("dragon_summon_tip4")), 2u);
    // The choice moves from east to west, and a second tap on the chosen side keeps it. Picture 1
    // marks the chosen side, 3 a plain one and 2 a burning one.
    tap(box(kEast));
    tap(box(kWest));
    tap(box(kWest));
    EXPECT_TRUE(sees(summonPicture("_eastern3.png")));
    EXPECT_TRUE(sees(summonPicture("_west1.png")));
    screenshot("dragon_summon_order");

    tap(part(kOrderButton));
    EXPECT_EQ(serverCity().orderedFace, kWest);
    EXPECT_EQ(textOf(part(kOrderer)), g_pMyInfo->name);
    EXPECT_EQ(textOf(part(kTarget)), getStringByName("dragon_summon_face_3"));
    EXPECT_EQ(barFigure(CDragonMainUI::kDragonCoins), "20");
    // The order already stands, so a second tap ends in a tip.
    tap(part(kOrderButton));
    EXPECT_TRUE(sees(textKey("dragon_summon_tip1")));
    stepSeconds(4);

    goToHour(12);
    tap(box(kNorth));
    EXPECT_FALSE(sees(part(kOrderButton)));
    EXPECT_EQ(textOf(part(kSummoner)), g_pMyInfo->name);
    EXPECT_EQ(textOf(part(kSummonCountdown)), "01:00:00");
    EXPECT_TRUE(sees(summonPicture("_3_xi.png")));
    screenshot("dragon_summon_flight");

    goToHour(13);
    // Leaving the layer closes the window. The one opened afterwards has not seen the phase change
    // and must build the burning state from the data alone.
    tapBar(LAYER_SHOP);
    EXPECT_FALSE(sees<CDragonSummonUI>());
    tapBar(LAYER_DRAGON);
    tap(button(CDragonMainUI::kSummonButton).in<CDragonMainUI>());
    EXPECT_EQ(textOf(part(kLastHolder)), g_pMyInfo->name);
    EXPECT_EQ(textOf(part(kLastBonus)), "200");
    EXPECT_TRUE(sees(summonPicture("_west2.png")));
    EXPECT_FALSE(sees(part(kSummonPanel)));
    screenshot("dragon_summon_fire");

    goToHour(15);
    EXPECT_TRUE(sees(summonPicture("_west3.png")));
    EXPECT_TRUE(sees(part(kOrderButton)));
}

TEST_F(DragonSummonTest, TheOpenWindowMarksTheLandAsItBurnsAndCools) {
    openSummon(kCentre);
    tap(box(kWest));
    tap(part(kOrderButton));
    stepSeconds(4);
    goToHour(13);
    waitFor(summonPicture("_west2.png"));
    EXPECT_TRUE(sees(summonPicture("_3_xi.png")));
    EXPECT_EQ(dragon().data().GetBurnFace(), kWest);
    screenshot("dragon_summon_fire_falls");
    // Moves the fire by hand: the window has to follow the data at the next step and show the west
    // as plain again.
    dragon().data().SetBurnFace(kNorth);
    step();
    EXPECT_TRUE(sees(summonPicture("_northern2.png")));
    EXPECT_TRUE(sees(summonPicture("_west3.png"))) << "only the side that burns looks burned";
    // With the fire left in the north, the west would look plain already, and the wait below would
    // end before the burning did.
    dragon().data().SetBurnFace(kWest);
    step();

    goToHour(15);
    waitFor(summonPicture("_west3.png"));
    EXPECT_EQ(dragon().data().GetBurnFace(), kNoFace);
}

// At first all three conditions fail at once, and each is then met in turn, so the tips show the
// order of the checks. No attempt may send the attack message.
TEST_F(DragonSummonTest, AnOrderNeedsADirectionThenCoinsThenTheCentre) {
    openSummon(10200);
    dragon().myInfo().dragonCoins = 0;
    tap(part(kOrderButton));
    EXPECT_TRUE(sees(textKey("dragon_summon_tip5")));

    tap(box(kSouth));
    tap(part(kOrderButton));
    EXPECT_TRUE(sees(textKey("buy_dragoncoin_tip")));
    tap(button(CDragonBuyDragonCoin::kCloseButton).in<CDragonBuyDragonCoin>());

    dragon().myInfo().dragonCoins = 1;
    tap(part(kOrderButton));
    EXPECT_TRUE(sees(textKey("champion_team_tip")));
    EXPECT_TRUE(sent(msg::DragonSummonAttack).empty());

    tap(part(kRulesButton));
    EXPECT_TRUE(sees<CDlgWeaponRule>());
    // Changes the layer behind the open rules dialog, which has to disappear along with the layer.
    state().goTo(LAYER_SHOP);
    step(2);
    EXPECT_FALSE(sees<CDlgWeaponRule>());
}

TEST_F(DragonSummonTest, TheRankingHasSixLines) {
    openSummon(10200);
    // Figures fall from 90 by one a line, so the sixth line of a long ranking reads 85.
    const auto rank = [this](std::uint32_t entries) {
        Packet ranking = Packet(msg::DragonSummonRanking).writeU32(entries);
        for (std::uint32_t entry = 0; entry < entries; ++entry) ranking.writeString("Aldo").writeU32(90 - entry);
        deliver(ranking);
    };
    rank(9);
    EXPECT_EQ(count(textWith("Aldo")), 6u);
    EXPECT_TRUE(sees(textKey("dragon_summon_rank", 6, "Aldo", 85)));
    // A shorter ranking must clear the lines left over from the longer one.
    rank(2);
    EXPECT_EQ(count(textWith("Aldo")), 2u);

    tap(part(kCloseButton));
    EXPECT_FALSE(sees<CDragonSummonUI>());
}

}  // namespace
}  // namespace kavo::test
