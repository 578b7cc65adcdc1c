// The hub's races and its events that run for a limited time.
#include <algorithm>
#include <numeric>

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "roster/items/CLayerItemBagDetail.h"
#include "roster/team/CLayerSouls.h"
#include "shop/CLayerShop.h"
#include "shop/events/ActivityFixture.h"
#include "shop/events/EventTexts.h"
#include "shop/events/limited/CLayerLimitLottery.h"
#include "shop/events/limited/CLayerLimitRechargeGift.h"
#include "shop/events/limited/CLayerMoneyGift.h"
#include "shop/events/races/CLayerArenaBonus.h"
#include "shop/events/races/CLayerKing.h"
#include "shop/events/races/CLayerTimeSoul.h"
#include "shop/store/ChargeTab.h"

namespace kavo::test {
namespace {

// Opens the hub's races and timed events and feeds them rankings, countdowns and rewards, from the
// test server or by pushed packets. A push replaces what the open panel shows, so a test reads the
// old text first where it needs it later. Rewards travel as text: entries of kind, id or amount,
// and count, parted by commas and joined by semicolons, as in "6,61001,1;0,5,1". The last test
// turns such text into words without opening a panel.
class LimitedEventsTest : public ActivityFixture {
protected:
    // A reply with a single event of the given type. seconds is its time left; the two empty
    // strings are fields of the event that must be there for the ones behind them to be read.
    static Packet lottery(std::uint32_t type, std::string_view rewards, std::uint32_t seconds) {
        Packet packet = Packet(msg::LimitedEvents).writeU8(0).writeU32(type).writeU8(1).writeU32(0);
        return packet.writeString(rewards).writeString("").writeString("").writeU32(seconds).writeU8(0);
    }
};

}  // namespace

TEST_F(LimitedEventsTest, TheArenaShowsItsRewardsItsTopTenAndTheirLineups) {
    const auto in = [](int wanted) { return tag(wanted).in<CLayerArenaBonus>(); };
    openPanel<CLayerArenaBonus>("bonus/map_packs_jingcai_jingji.png");
    EXPECT_TRUE(sees(textKey("bonusjinbi", 50)));
    EXPECT_TRUE(sees(picture("map/mapquest/map_bg2.png")));
    screenshot("events_arena_rewards");

    tap(button(CLayerArenaBonus::kTopTenButton).in<CLayerArenaBonus>());
    EXPECT_FALSE(sees(textKey("bonusjinbi", 50)));
    drag({200, 620}, {200, 420});
    screenshot("events_arena_top_ten");
    tap(button("pvp/social_pvp_button_check.png").nth(1));
    waitFor<CLayerSouls>().removeFromParent();
    EXPECT_FALSE(isBusy());

    // The number 77, two seconds left, and a count of 4,294,967,295 with no rows behind it. The
    // figures ahead of the count still have to be shown.
    push(Packet(msg::ArenaGiftRanking).writeU32(77).writeU32(2).writeU32(~0U));
    EXPECT_TRUE(sees(text("77")));
    EXPECT_FALSE(sees(in(RacePanel::kEndedMark)));
    waitFor(in(RacePanel::kEndedMark), 3 * kFramesPerSecond);
    EXPECT_FALSE(sees(in(RacePanel::kRunningMark)));
}

// Gift lists show equipment by the picture of its id, whatever icon its row names.
TEST_F(LimitedEventsTest, AnArenaRewardOfEveryKindTakesAFifthSlot) {
    constexpr std::uint32_t kSword = 54011;
    // The row is given another weapon's picture, so that the one on screen tells which source was
    // used.
    std::ranges::find(g_tables.weapons, kSword, &WeaponCell::id)->icon = "52011.png";
    g_pGameInfo->gifts = {};
    g_pGameInfo->gifts.add({.kind = GiftKind::Arena,
                            .id = 1,
                            .gold = 30'000,
                            .crystals = 40,
                            .unitId = 30012,
                            .unitCount = 2,
                            .weaponId = kSword,
                            .stamina = 60});
    openPanel<CLayerArenaBonus>("bonus/map_packs_jingcai_jingji.png");
    EXPECT_TRUE(sees(textKey("bonustili", 60)));
    EXPECT_TRUE(sees(picture("weaponicon/54011.png")));
    EXPECT_FALSE(sees(picture("weaponicon/52011.png")));
    EXPECT_FALSE(sees(picture("map/mapquest/map_bg2.png")));

    // The head is a corner-placed picture inside its frame.
    tap(button(CLayerArenaBonus::kTopTenButton).in<CLayerArenaBonus>());
    // A typed byte, where a plain 0 would be an int. Head 0 shows headicon_1.png, one number
    // higher.
    const std::uint8_t firstHead = 0;
    push(Packet(msg::ArenaGiftRanking).writeU32(2).writeU32(60).writeU32(1).writeString("Solo")
         << firstHead << std::uint8_t{1} << 0U << 5U);
    const Node& head = waitFor(picture("headicon/headicon_1.png").in<CLayerArenaBonus>());
    EXPECT_EQ(head.getPosition(), Point(18, 18));
    EXPECT_EQ(head.getAnchorPoint(), Node::kAnchorCorner);
}

TEST_F(LimitedEventsTest, ThePodiumFollowsEachRanking) {
    const auto in = [](int wanted) { return tag(wanted).in<CLayerKing>(); };
    const CLayerKing& panel = openPanel<CLayerKing>("bonus/map_packs_jingcai_zuiqiang.png");
    EXPECT_EQ(panel.anims().size(), 3u);
    EXPECT_TRUE(sees(textKey("duoshaowan", 150)));
    EXPECT_TRUE(sees(text("*3").in<CLayerKing>()));
    step(5);
    screenshot("events_strongest");

    // Read before the push below takes the name away. Names are three tags apart while figure
    // buttons are one apart, so + 3 and + 1 both mean second place.
    const std::string second = textOf(in(CLayerKing::kName + 3));
    tap(button(CLayerKing::kFigureButton + 1).in<CLayerKing>());
    EXPECT_EQ(sent(msg::OtherPlayer).at(0).readString(), second);
    screenshot("events_strongest_lineup");
    waitFor<CLayerSouls>().removeFromParent();

    // 90,061 seconds are 1 day, 1 hour, 1 minute and 1 second. The odd second counts as a minute
    // begun, which makes the three texts 1, 1 and 2.
    push(Packet(msg::StrongestRanking).writeU32(90'061).writeU32(1).writeString("Solo") << 99U << 1U << 0U << 5U);
    EXPECT_EQ(panel.anims().size(), 1u);
    EXPECT_FALSE(sees(second));
    EXPECT_EQ(textOf(in(CLayerKing::kDays)) + textOf(in(CLayerKing::kDays + 1)) + textOf(in(CLayerKing::kDays + 2)),
              "112");
    // Second place is empty now, so the tap sends nothing and the count stays at 1.
    tap(button(CLayerKing::kFigureButton + 1).in<CLayerKing>());
    EXPECT_EQ(sent(msg::OtherPlayer).size(), 1u);
}

TEST_F(LimitedEventsTest, SummoningScoresInTheTimeSoulRace) {
    g_pNetMsgHandler->SendMsg(Packet(msg::SummonTen).writeU8(1).writeU8(1));
    step();
    const CLayerTimeSoul& panel = openPanel<CLayerTimeSoul>("bonus/timeSoul/time_soul_title_1.png");
    waitFor(textKey("msg_timesoul_reward10", 1, "Isolde", 640));
    EXPECT_EQ(textOf(tag(CLayerTimeSoul::kOwnPoints).in(panel)), "100");
    EXPECT_EQ(textOf(tag(CLayerTimeSoul::kOwnRank).in(panel)), "8");
    EXPECT_TRUE(sees(text("2024-05-13 00:00")));
    EXPECT_TRUE(sees(formatKey("msg_timesoul_reward9", 2, 3)));
    EXPECT_FALSE(sees(button(CLayerTimeSoul::kClaimButton).in(panel)));
    EXPECT_EQ(panel.anims().size(), 1u);
    screenshot("events_time_soul");

    tap(button(CLayerTimeSoul::kRulesButton).in(panel));
    waitFor<CDlgWeaponRule>().removeFromParent();
    tap(button(CLayerTimeSoul::kSummonButton).in(panel));
    waitFor<CLayerShop>();
}

TEST_F(LimitedEventsTest, ASpendingRewardNeedsMoreThanItsThresholdAndIsPaidOnce) {
    editAccount([](server::Account& account) { account.crystalsSpent += 1000; });
    openPanel<CLayerMoneyGift>("bonus/map_packs_jingcai_xiaofei.png");
    EXPECT_TRUE(sees(textKey("yijingxiaofei", 1000)));
    EXPECT_FALSE(isEnabled(kClaimPicture, 1));
    // Hours aren't folded into days: 110 hours, barely begun, read 109 : 59.
    waitFor(textWith("109 : 59 : "));
    screenshot("events_spending");

    for (const int result : {1, 2, 3}) {
        server().forceReply(Packet(msg::ClaimSpendingReward).writeU8(result));
        tap(button(kClaimPicture).nth(0));
        // The tip's number runs one ahead of the result: 1 gives msg_consume_get2, 3 gives
        // msg_consume_get4.
        EXPECT_TRUE(sees(textKey("msg_consume_get" + std::to_string(result + 1))));
    }
    const std::uint32_t gold = g_pMyInfo->gold;
    tap(button(kClaimPicture).nth(0));
    EXPECT_EQ(g_pMyInfo->gold, gold + 50'000);
    EXPECT_FALSE(isEnabled(kClaimPicture, 0));
    EXPECT_FALSE(isBusy());
}

TEST_F(LimitedEventsTest, TheSpendingCountdownRunsFromSecondsOfTheTopBit) {
    // 2,147,483,648 seconds no longer fit a signed 32-bit number. They make 596,523 hours, 14
    // minutes and 8 seconds; the text looked for stops at the tens of the seconds, so a few may
    // pass before it is seen.
    push(Packet(msg::SpendingEvent).writeU8(0).writeU32(0x80000000U).writeU8(1).writeU32(100).writeString("0,5,1"));
    openPanel<CLayerMoneyGift>("bonus/map_packs_jingcai_xiaofei.png");
    waitFor(textWith("596523 : 14 : 0"));
}

TEST_F(LimitedEventsTest, ASpendingReplyThatStopsShortChangesNothing) {
    editAccount([](server::Account& account) { account.crystalsSpent += 1000; });
    openPanel<CLayerMoneyGift>("bonus/map_packs_jingcai_xiaofei.png");
    waitFor(textKey("yijingxiaofei", 1000));
    // A bit set beforehand, so that a mask overwritten by a short reply would show.
    g_pGameInfo->spending.claimedMask = 1U << 2;

    push(Packet(msg::SpendingProgress).writeU8(0).writeU32(5));
    // One claim reply ends after its first figure, the other has no body. Both must end the busy
    // state, leave the button usable and give no success tip.
    for (const Packet& claimed :
         {Packet(msg::ClaimSpendingReward).writeU8(0).writeU32(0), Packet(msg::ClaimSpendingReward)}) {
        server().forceReply(claimed);
        tap(button(kClaimPicture).nth(0));
        EXPECT_FALSE(isBusy());
    }
    EXPECT_EQ(g_pGameInfo->spending.claimedMask, 1U << 2);
    EXPECT_TRUE(sees(textKey("yijingxiaofei", 1000)));
    EXPECT_TRUE(isEnabled(kClaimPicture, 0));
    EXPECT_FALSE(sees(textKey("msg_consume_get1")));
}

TEST_F(LimitedEventsTest, ALotteryReplyReplacesTheEventsOfItsType) {
    openPanel<CLayerLimitLottery>("bonus/map_packs_jingcai_lottery.png");
    stepSeconds(1.1f);
    screenshot("events_lottery");

    // Types 2 and 3 get one event each and type 4 loses its own; type 1 isn't part of the lottery.
    // That leaves the two backgrounds.
    push(lottery(2, "6,61001,1;6,61003,1;0,5,1", 3));
    push(lottery(3, "0,5,1", 0));
    push(Packet(msg::LimitedEvents).writeU8(0).writeU32(4).writeU8(0));
    push(lottery(1, "6,61001,1", 9));
    EXPECT_EQ(count(picture("starreward/map_packs_lottery_bg1.png")), 2u);
    waitFor(text("00 : 00 : 02"));
    // Four seconds on from 2 would be past zero, yet the clock rests at 1.
    stepSeconds(4);
    EXPECT_TRUE(sees(text("00 : 00 : 01")));

    tap(picture("itemicon/61003.png"));
    EXPECT_TRUE(sees<CLayerItemBagDetail>());
}

TEST_F(LimitedEventsTest, TheRechargeEventTellsWhatEachAmountGives) {
    openPanel<CLayerLimitRechargeGift>("bonus/map_packs_jingcai_chongzhi.png");
    EXPECT_TRUE(sees("Recharge 300 crystals"));
    screenshot("events_recharge_gifts");
    tap(button(CLayerLimitRechargeGift::kRechargeButton).in<CLayerLimitRechargeGift>());
    waitFor<ChargeTab>();
}

TEST_F(LimitedEventsTest, RewardsWithoutATableRowOrWordsAreLeftOutOfTheTexts) {
    const std::string hero = GetUnitInfoByid(10007)->name;
    // Band end 3 with 0 before it reads 1-3. Of the five entries two have words; the rest drop out
    // without leaving empty brackets.
    EXPECT_EQ(bandText({3, "2,10007,1;3,1,1;9,5,1;12,1,1;0,5"}, 0), "1-3: [" + hero + "] [Skill stones]");

    // The seconds are cut from a full time, while a text such as "soon" stays as it is. The
    // entries of kinds 5 and 7 leave no line, and the pack's contents are listed after it. The
    // pieces are joined to compare them as one text.
    const auto pieces = rechargeGiftText({{.value = 60,
                                           .rewards = "1,5,1;2,10007,2;5,1,1;7,70082,1;6,61001,1",
                                           .text1 = "2024-05-13 00:00:59",
                                           .text2 = "soon"}});
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), std::string()),
              "2024-05-13 00:00 to soon\nRecharge 60 crystals to receive:\nCrystals: 5\n" + hero +
                  "2\nTraveller's Pack, which holds\n [5000 gold x1] [50 crystals x1] [20 stamina x1]\n"
                  "The gifts arrive by mail.");
}

}  // namespace kavo::test
