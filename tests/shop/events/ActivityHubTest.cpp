// The activity hub, its gifts and its mystery shop.
#include <gmock/gmock.h>

#include "core/net/Requests.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/fragments/CLayerFrag.h"
#include "roster/items/CLayerItemDetail.h"
#include "server/player/PendingPayments.h"
#include "shop/events/ActivityFixture.h"
#include "shop/events/CLayerSM.h"
#include "shop/events/gifts/CLayerGrowGift.h"
#include "shop/events/gifts/CLayerLevelGift.h"
#include "shop/events/gifts/CLayerfirst.h"
#include "shop/events/limited/CLayerMoneyGift.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "shop/store/ChargeTab.h"

namespace kavo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Kind = refreshShopItem::Kind;

// Drives the activity hub against the test server: which entries it lists, which panel it opens,
// and how gifts, growth fund and mystery shop react to replies. Tests set g_pGameInfo or the
// server's account, open a panel, tap, and check the screen, g_pMyInfo or the account. Replies
// come in three ways: the server's own answer, one put in its place with forceReply before the
// tap, or one pushed unasked. An answer, good or bad, has to end the busy circle.
constexpr const char* kFundEntry = "bonus/map_packs_jingcai_chengzhang.png";
constexpr const char* kBuyPicture = "etc/map_packs_shenmi_duihuan.png";

class ActivityHubTest : public ActivityFixture {
protected:
    void openShop() { openPanel<CLayerSM>("bonus/map_packs_jingcai_shenmi.png"); }

    // Lays out a shop list as the client reads it: result 0, the seconds until the next one, a
    // count in one byte, then the offers with the sold mark as a byte. The count must match the
    // offers written after it, so a list can't hold more than 255.
    static Packet offers(std::uint32_t seconds, const std::vector<refreshShopItem>& list) {
        Packet packet = Packet(msg::MysteryShopOffers).writeU8(0).writeU32(seconds).writeU8(list.size());
        for (const refreshShopItem& offer : list) {
            (packet << offer.offerId << offer.kind << offer.id << offer.count << offer.price << offer.currency)
                .writeU8(offer.sold);
        }
        return packet;
    }
};

}  // namespace

TEST_F(ActivityHubTest, ListsWhatIsRunning) {
    using enum Activity;
    EXPECT_THAT(runningActivities(*g_pGameInfo), ElementsAre(FirstRecharge, Spending, GrowthFund, Strongest, Arena,
                                                             MysteryShop, TimeSoul, RechargeGifts, Lottery));
    // An ended soul race stays listed for two days: 2 × 86,400 = 172,800 seconds. One second short
    // of that it is still there, on the very second it is gone.
    g_pGameInfo->soulRewards[0].secondsLeft = -172'799;
    EXPECT_THAT(runningActivities(*g_pGameInfo), Contains(TimeSoul));
    g_pGameInfo->soulRewards[0].secondsLeft = -172'800;
    EXPECT_THAT(runningActivities(*g_pGameInfo), Not(Contains(TimeSoul)));

    // A count of 0 empties the events of one type. The entry has to last while one of the types 4,
    // 3 and 2 still has some, so it is checked before each is emptied.
    for (const std::uint32_t type : {4, 3, 2}) {
        EXPECT_THAT(runningActivities(*g_pGameInfo), Contains(Lottery)) << type;
        push(Packet(msg::LimitedEvents).writeU8(0).writeU32(type).writeU8(0));
    }
    EXPECT_THAT(runningActivities(*g_pGameInfo), Not(Contains(Lottery)));
}

TEST_F(ActivityHubTest, OpensOnTheFirstGiftAndMovesOnWhenThatIsGone) {
    openHub();
    // A weak reference turns false when the panel is destroyed, which shows whether the hub kept
    // it or built another.
    const WeakRef<Node> panel = &waitFor<CLayerfirst>();
    screenshot("events_first_recharge");
    tap(picture("bonus/map_packs_jingcai_shouchong_b.png"));
    EXPECT_TRUE(panel);

    // A payment waiting at the server, so that ConfirmRecharge has something to credit. The gift
    // list asked for next no longer holds the first recharge gift, and the hub moves to the
    // following entry, spending.
    editAccount([](server::Account& account) { account.features.get<server::PendingPayments>().rows = {0}; });
    const std::size_t mails = account().mails.size();
    sendRequests({msg::ConfirmRecharge, msg::Gifts});
    waitFor<CLayerMoneyGift>();
    EXPECT_FALSE(panel);
    // A list made anew shows every entry plain; the first one pulses.
    EXPECT_TRUE(sees(picture("bonus/map_packs_jingcai_xiaofei.png")));
    EXPECT_FALSE(sees(picture("bonus/map_packs_jingcai_xiaofei_b.png")));
    EXPECT_GT(account().mails.size(), mails);

    tap(button(CLayerhuodongMain::kCloseButton).in<CLayerhuodongMain>());
    EXPECT_FALSE(sees<CLayerhuodongMain>());
}

TEST_F(ActivityHubTest, TheFirstGiftLeadsToTheRechargeTab) {
    openHub();
    tap(button(CLayerfirst::kRechargeButton).in<CLayerfirst>());
    waitFor<ChargeTab>();
}

TEST_F(ActivityHubTest, WithNothingElseItAsksAboutTheLimitedEventsAndOpensTheShop) {
    // Without gifts and spending the hub can't open on the entries that usually lead, so it lands
    // in the mystery shop.
    g_pGameInfo->gifts = {};
    g_pGameInfo->spending = {};
    openHub();
    EXPECT_TRUE(sees<CLayerSM>());
    EXPECT_EQ(sent(msg::LimitedEvents).size(), 4u);
}

TEST_F(ActivityHubTest, ALevelGiftIsClaimedOnceItsLevelIsReached) {
    // Level 9 lies between the first gift, id 5, and the second, id 10, whose button stays grey.
    g_pMyInfo->level = 9;
    tapLobbyGift(GiftRow::kLevelGift);
    EXPECT_FALSE(isEnabled(kClaimPicture, 1));
    screenshot("events_level_gifts");

    // Result 0 yet a last byte of 1: the claim is refused with a tip, and the gift stays to be
    // claimed again below.
    server().forceReply(Packet(msg::ClaimGift).writeU8(0).writeU32(5).writeU8(1));
    tap(button(kClaimPicture).nth(0));
    EXPECT_TRUE(sees(textKey("levelgiftnoreach")));
    EXPECT_FALSE(isBusy());

    const std::uint32_t crystals = g_pMyInfo->crystals;
    tap(button(kClaimPicture).nth(0));
    waitUntil([&] { return g_pMyInfo->crystals == crystals + 50; });
    EXPECT_FALSE(isBusy());
    EXPECT_EQ(g_pGameInfo->gifts.of(GiftKind::Level).front().id, 10u);

    tap(button(52011));
    EXPECT_TRUE(sees<HeroWeaponOperate>());
}

TEST_F(ActivityHubTest, AGiftOfUnknownRowsShowsAndOpensNothingForThem) {
    g_pGameInfo->gifts = {};
    // Neither id has a table row. The gift itself can be claimed, but no button may be made for a
    // unit or weapon that can't be looked up.
    g_pGameInfo->gifts.add({.kind = GiftKind::Level, .id = 5, .unitId = 99'999, .unitCount = 1, .weaponId = 99'998});
    tapLobbyGift(GiftRow::kLevelGift);
    EXPECT_TRUE(isEnabled(kClaimPicture, 0));
    EXPECT_FALSE(sees(button(99'999)));
    EXPECT_FALSE(sees(button(99'998)));
}

TEST_F(ActivityHubTest, TheGrowthFundPaysOnlyOnceItIsBought) {
    openPanel<CLayerGrowGift>(kFundEntry);
    const Query invest = button(CLayerGrowGift::kBuyButton).in<CLayerGrowGift>();
    EXPECT_FALSE(isEnabled(kClaimPicture, 0));
    screenshot("events_growth_fund");

    const std::size_t asked = sent(msg::Gifts).size();
    // A reply without even its result byte counts as no purchase: no tip, and no new request for
    // the gifts.
    deliver(Packet(msg::BuyGrowthFund));
    EXPECT_FALSE(sees(textKey("chengzhangchenggong")));
    EXPECT_EQ(sent(msg::Gifts).size(), asked);

    for (const auto& [result, tip] : {std::pair{1, "chengzhangyijingmai"}, {3, "chengzhangvipbugou"}}) {
        server().forceReply(Packet(msg::BuyGrowthFund).writeU8(result));
        tap(invest);
        EXPECT_TRUE(sees(textKey(tip)));
    }

    const std::uint32_t crystals = g_pMyInfo->crystals;
    tap(invest);
    waitFor(tag(CLayerGrowGift::kBoughtMark).in<CLayerGrowGift>());
    EXPECT_FALSE(sees(invest));
    EXPECT_TRUE(sees(picture("etc/map_packs_new.png")));
    tap(button(kClaimPicture).nth(0));
    // The fund costs 1000 and the first claim pays 300, so the balance ends 700 lower.
    waitUntil([&] { return g_pMyInfo->crystals == crystals - 1000 + 300; });
    EXPECT_FALSE(sees(textKey("chengzhangjijin", 10)));

    deliver(Packet(msg::BuyGrowthFund).writeU8(2));
    EXPECT_TRUE(sees<CLayerReChargeDlg>());
}

// The hub's mark asks for a flag that is not 0; the fund's own panel counts it bought only when it is 1.
TEST_F(ActivityHubTest, AFundFlagOfTwoMarksTheEntryButBuysNothing) {
    g_pGameInfo->gifts.growthFundBought = 2;
    openPanel<CLayerGrowGift>(kFundEntry);
    EXPECT_TRUE(sees(picture("etc/map_packs_new.png")));
    EXPECT_TRUE(sees(button(CLayerGrowGift::kBuyButton).in<CLayerGrowGift>()));
    EXPECT_FALSE(sees(tag(CLayerGrowGift::kBoughtMark).in<CLayerGrowGift>()));
    EXPECT_FALSE(isEnabled(kClaimPicture, 0));
}

TEST_F(ActivityHubTest, TheMysteryShopSellsAndRotates) {
    g_pMyInfo->mysteryShopRotated = true;
    tap(button(CLayerLobby2::kFragments).in<CLayerLobby2>());
    tap(button(CLayerFrag::kShopButton).in<CLayerFrag>());
    waitFor(text("3000").in<CLayerSM>());
    EXPECT_FALSE(g_pMyInfo->mysteryShopRotated);
    EXPECT_TRUE(sees(picture("bonus/map_packs_jingcai_shenmi_b.png")));

    const auto fragments = account().fragments;
    tap(button(kBuyPicture).nth(0));
    waitFor(text("2750").in<CLayerSM>());
    EXPECT_NE(account().fragments, fragments);
    EXPECT_FALSE(isEnabled(kBuyPicture, 0));
    EXPECT_TRUE(isEnabled(kBuyPicture, 1));
    stepSeconds(3);
    screenshot("events_mystery_shop");

    const std::uint32_t crystals = g_pMyInfo->crystals;
    tap(button(CLayerSM::kGrandRotateButton).in<CLayerSM>());
    waitUntil([&] { return isEnabled(kBuyPicture, 0); });
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 100);

    // At level 5 the button answers with a tip on the client's side; the count of requests stays
    // at the one sent before.
    g_pMyInfo->vipLevel = 5;
    tap(button(CLayerSM::kGrandRotateButton).in<CLayerSM>());
    EXPECT_TRUE(sees(textKey("shenmiShop_3")));
    EXPECT_EQ(sent(msg::MysteryShopRotate).size(), 1u);

    editAccount([](server::Account& account) { account.crystals = account.souls = 0; });
    tap(button(CLayerSM::kRotateButton).in<CLayerSM>());
    EXPECT_TRUE(sees(textKey("unit_no_money")));
    tap(button(kBuyPicture).nth(0));
    EXPECT_TRUE(sees(textKey("shenmidh1")));
    EXPECT_FALSE(isBusy());
}

// The button that was pressed goes grey; a list that comes before the answer has its own buttons and sold marks.
TEST_F(ActivityHubTest, APurchaseGreysItsButtonUnlessANewListOvertakesIt) {
    openShop();
    const refreshShopItem hero{7, Kind::Unit, 10007, 1};
    const refreshShopItem pack{8, Kind::Item, 61001, 1};
    push(offers(100, {hero, pack}));
    // The new list, with the two goods swapped, comes before the answer to the purchase. Greying
    // by position would then hit the pack, though the hero was bought.
    server().forceReply(msg::MysteryShopBuy, {offers(100, {pack, hero}), Packet(msg::MysteryShopBuy).writeU8(0)});
    tap(button(kBuyPicture).nth(0));
    EXPECT_TRUE(isEnabled(kBuyPicture, 0));
    EXPECT_TRUE(isEnabled(kBuyPicture, 1));

    server().forceReply(Packet(msg::MysteryShopBuy).writeU8(0));
    // The hero is second now, and with no list in between its button goes grey.
    tap(button(kBuyPicture).nth(1));
    EXPECT_TRUE(isEnabled(kBuyPicture, 0));
    EXPECT_FALSE(isEnabled(kBuyPicture, 1));

    tap(button(61001));
    EXPECT_TRUE(sees<CLayerItemDetail>());
    tap(button(CLayerItemDetail::kBackButton));
    tap(button(10007));
    EXPECT_TRUE(sees<CLayerDetailDlg>());
}

TEST_F(ActivityHubTest, TheShopSurvivesUnknownGoodsAndAsksAgainWhenItsTimeIsUp) {
    openShop();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    push(offers(3725, {{1, Kind::Fragment, 1}, {2, Kind{9}, 1}, {3, Kind::Weapon, 1}, {4, Kind::Unit, 1}}));
    EXPECT_TRUE(sees(text("01:02:05")));
    // Of the three rows in view only the fragment without its row is not for sale; goods of an unknown kind are,
    // without a picture.
    EXPECT_EQ(count(button(kBuyPicture)), 2u);

    // An empty list has no buy button, so one that appears must come from the list asked for when
    // the second has run out.
    push(offers(1, {}));
    waitFor(button(kBuyPicture));
}

}  // namespace kavo::test
