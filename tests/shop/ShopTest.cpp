/*
 * Plays the shop through its screen: the tests tap tabs and buy buttons, then compare the client's
 * copy in g_pMyInfo with the server's account, the messages sent and what is visible. Replies come
 * in three ways: from the practice server itself, from forceReply, which sets the answer before
 * the tap that asks for it, and from push, which delivers a message that no tap has asked for.
 * Purchases are measured against a copy of the account taken at the start.
 */
#include "core/data/tables/GameTables.h"
#include "roster/detail/CLayerDetail.h"
#include "shop/CLayerUpInfo.h"
#include "shop/ShopFixture.h"
#include "shop/prompts/CLayerReChargeDlg.h"
#include "shop/store/ChargeTab.h"
#include "shop/store/ItemTab.h"
#include "shop/store/PackDetailDlg.h"
#include "shop/store/PacketTab.h"
#include "ui/Modal.h"
#include "ui/layout/Lists.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo::test {

using ShopTest = ShopFixture;

TEST_F(ShopTest, EachTabShowsOnlyItsOwnPage) {
    // The flags stand in the order of the tab numbers, so the loop below can compare them with tab
    // == 0 to tab == 3. The summon page is recognised by its background picture, the others by
    // their class.
    const auto pages = [this] {
        return std::array{count(picture("summon/summon_bg.png")) > 0, bool(sees<ItemTab>()), bool(sees<PacketTab>()),
                          bool(sees<ChargeTab>())};
    };
    tapBar(LAYER_SHOP);
    EXPECT_EQ(pages(), (std::array{true, false, false, false}));
    // The shop picks its first tab by itself, so no confirming sound may be heard before the
    // player taps one.
    EXPECT_FALSE(heard(sound::kConfirm));

    // The summon tab comes last because it is the page shown at the start; this way the loop also
    // tests the return to it.
    for (const auto tab :
         {CLayerShop::kItemTab, CLayerShop::kPacketTab, CLayerShop::kChargeTab, CLayerShop::kSummonTab}) {
        tap(tabBox(tab));
        EXPECT_EQ(pages(), (std::array{tab == 0, tab == 1, tab == 2, tab == 3}));
        stepSeconds(0.5f);
        screenshot("shop_tab_" + std::to_string(tab));
    }
    // The list is fetched once and serves the later switches between tabs.
    EXPECT_EQ(sent(msg::ShopList).size(), 1u);
}

TEST_F(ShopTest, ABundleArrivesAndIsPaidForOnce) {
    // This has to be a copy: account() gives the server's current record, which the purchase
    // changes.
    const server::Account before = account();
    openTab(CLayerShop::kItemTab);
    scrollTo(buyButton(17));
    screenshot("shop_items_stones");
    scrollAndTap(button("empty.png").beside(picture("shop/shop_icon_gift.png")));
    EXPECT_TRUE(sees(g_tables.unit(40004)->name + "X2"));
    tap(button(PackDetailDlg::kBackButton));
    screenshot("shop_items_equipment");

    // Bundle 22 costs 280 crystals and brings two units, a weapon and 50,000 gold. The unit list
    // is asked for once, not once per unit.
    scrollAndTap(buyButton(22));
    step(2);
    EXPECT_TRUE(sees(textKey("shop_buysuc")));
    EXPECT_FALSE(BusyCircle::current());
    EXPECT_EQ(sent(msg::UnitList).size(), 1u);
    EXPECT_EQ(g_pMyInfo->units.size(), before.units.size() + 2);
    EXPECT_EQ(g_pMyInfo->weapons.size(), before.weapons.size() + 1);
    EXPECT_EQ(g_pMyInfo->gold, before.gold + 50'000);
    EXPECT_EQ(account().crystals, before.crystals - 280);
    EXPECT_TRUE(sees(text(std::to_string(before.crystals - 280)).in(frame())));
}

TEST_F(ShopTest, AGiftPackIsSoldOnce) {
    const server::Account before = account();
    openTab(CLayerShop::kPacketTab);
    tap(button("shop/shop_icon_gift.png").beside(buyButton(2)));
    EXPECT_EQ(count(ofClass<CAvtIcon>().in<PackDetailDlg>()), 1u);
    // A lone war soul is counted too. The practice server's second pack holds unit 30006.
    EXPECT_TRUE(sees(text(g_tables.unit(30006)->name + "X1").in<PackDetailDlg>()));
    screenshot("shop_pack_detail");
    tap(button(PackDetailDlg::kBackButton));

    tap(buyButton(2));
    step(2);
    // The button goes as soon as the pack is sold. It must still be missing after a visit to the
    // lobby, when the tab is built again; pack 1 shows that the page did load.
    EXPECT_FALSE(sees(buyButton(2)));
    EXPECT_EQ(g_pMyInfo->crystals, before.crystals - 160);
    EXPECT_EQ(g_pMyInfo->summonTickets, before.summonTickets + 2);
    EXPECT_EQ(g_pMyInfo->stones.list.size(), before.stones.size() + 1);
    EXPECT_EQ(sent(msg::PendingSkill).size(), 1u);

    tapBar(LAYER_LOBBY);
    openTab(CLayerShop::kPacketTab);
    EXPECT_TRUE(sees(buyButton(1)));
    EXPECT_FALSE(sees(buyButton(2)));
    scrollAndTap(buyButton(7));
    EXPECT_TRUE(sees(textKey("shop_buyvip")));
}

TEST_F(ShopTest, RefusedAndBrokenRepliesCostNothing) {
    const std::uint32_t crystals = g_pMyInfo->crystals;
    openTab(CLayerShop::kItemTab);
    // Only the client's copy of the VIP level is changed, so the refusal is the client's own and
    // no ShopBuy goes out. Level 6 is enough for item 33.
    g_pMyInfo->vipLevel = 5;
    tap(buyButton(33));
    EXPECT_TRUE(sees(textKey("goumaijingyanzhanhun")));
    EXPECT_TRUE(sent(msg::ShopBuy).empty());
    g_pMyInfo->vipLevel = 6;

    // The reply is set before the tap, since the tap sends the request that it answers. Even a
    // reply that cannot be used has to take down the busy circle.
    const auto buyAndGet = [this](const Packet& reply) {
        server().forceReply(reply);
        tap(buyButton(33));
        EXPECT_FALSE(BusyCircle::current());
    };
    // Three unusable replies: one ends before its result, one has an unknown result, and one
    // reports success for a product that was not asked for. None may change the crystals.
    buyAndGet(Packet(msg::ShopBuy).writeU32(33));
    buyAndGet(Packet(msg::ShopBuy).writeU32(33).writeU8(77));
    buyAndGet(Packet(msg::ShopBuy).writeU32(999).writeU8(0));
    for (const auto& [result, tip] : {std::pair{1, "shop_buynoitem"}, {3, "shop_buyalready"}, {2, "shop_buynomoney"}}) {
        buyAndGet(Packet(msg::ShopBuy).writeU32(33).writeU8(result));
        EXPECT_TRUE(sees(textKey(tip)));
    }
    EXPECT_EQ(g_pMyInfo->crystals, crystals);

    tap(button("etc/main_addmoney.png"));
    EXPECT_TRUE(sees<ChargeTab>());
}

TEST_F(ShopTest, StaminaAndBagRoomCostWhatTheirRowsSay) {
    const server::Account before = account();
    openTab(CLayerShop::kItemTab);
    EXPECT_TRUE(sees(text("40")));
    // The number is the count of purchases left; it falls from 5 to 4 after the one below.
    EXPECT_TRUE(sees(textKey("shop_item_tilidis2", 5)));
    tap(buyButton(100));
    step();
    EXPECT_EQ(g_pMyInfo->stamina, before.stamina + 100);
    EXPECT_EQ(g_pMyInfo->crystals, before.crystals - 40);
    EXPECT_TRUE(sees(textKey("shop_item_tilidis2", 4)));

    // The bag offer has no id to use as a tag, so its button is found by the lack of one.
    scrollAndTap(buyButton(Node::kNoTag));
    EXPECT_GT(g_pMyInfo->soulCapacity, before.soulCapacity);
    EXPECT_EQ(g_pMyInfo->crystals, before.crystals - 40 - 50);

    // Result 2 means that the stamina is full, result 1 that the crystals do not suffice; the
    // latter also opens one recharge dialog.
    push(Packet(msg::BuyStamina).writeU8(2));
    EXPECT_TRUE(sees(textKey("shop_buytilifull")));
    push(Packet(msg::BuyStamina).writeU8(1));
    EXPECT_TRUE(sees(textKey("shop_buynomoney")));
    EXPECT_EQ(count(ofClass<CLayerReChargeDlg>()), 1u);
}

TEST_F(ShopTest, ASwitchWaitsForTheList) {
    state().gotoFuncByTag(ShopSwitch::Items);
    // The request for the item tab is made before the shop list has arrived, so the tab must
    // appear later and not at once.
    EXPECT_FALSE(sees<ItemTab>());
    waitFor<ItemTab>();
}

TEST_F(ShopTest, ASummonHidesTheTabsUntilThePaneIsDone) {
    tapBar(LAYER_SHOP);
    // The result 9 is not a success: the tip appears and the tabs stay, or the player would be
    // left without them.
    push(Packet(msg::Summon).writeU8(1).writeU8(1).writeU8(9));
    EXPECT_TRUE(sees(textKey("shop_noopen")));
    EXPECT_TRUE(sees(tabBox(CLayerShop::kItemTab)));

    // A unit that the player already has stands in as the summoned hero. It is copied, so changes
    // to the unit list while the reply is handled cannot affect it.
    const ObjectUnitInfo hero = g_pMyInfo->units.back();
    push(Packet(msg::Summon).writeU8(1).writeU8(1).writeU8(0) << hero);
    step();
    EXPECT_FALSE(sees(tabBox(CLayerShop::kItemTab)));
    ASSERT_EQ(sent(msg::UnitUpdate).size(), 1u);
    EXPECT_EQ(sent(msg::UnitUpdate)[0].readU32(), hero.uid);
    // Nothing but this call brings the tabs back here; one step after the summon they are still
    // hidden.
    mainScreen<CLayerShop>()->refreshlayer();
    EXPECT_TRUE(sees(tabBox(CLayerShop::kItemTab)));
}

TEST_F(ShopTest, TheFeaturedListShowsWholeBonusesOfKnownHeroes) {
    tapBar(LAYER_SHOP);
    openOnScene(CLayerUpInfo::create(), {.z = 1000});
    waitFor(textKey("lead_up_zhanhun1", g_tables.unit(20010)->name, 2));
    screenshot("shop_featured");
    tap(button(CLayerUpInfo::kBackButton));
    EXPECT_FALSE(sees<CLayerUpInfo>());

    // The count claims over four billion rows and three follow, so the message's length has to
    // limit the reading.
    Packet reply = Packet(msg::FeaturedSummons).writeU32(~0U);
    // A bonus is shown divided by 100 and cut to a whole number: 1550 becomes 15. Unit 5 is
    // unknown, and 1e30 fits no integer and is shown as 0.
    for (const auto& [unitId, bonus] : {std::pair{10001, 1550.f}, {5, 100.f}, {10002, 1e30f}}) {
        (reply << unitId << bonus).writeString("a").writeString("b");
    }
    server().forceReply(reply);
    openOnScene(CLayerUpInfo::create(), {.z = 1000});
    waitFor(textKey("lead_up_zhanhun1", g_tables.unit(10001)->name, 15));
    // The unknown unit keeps its row but gets no icon: three row pictures, two icons.
    EXPECT_EQ(count(picture("shop/upinfo/shop_upinfo_ditu.png")), 3u);
    EXPECT_EQ(count(ofClass<CAvtIcon>().in<CLayerUpInfo>()), 2u);

    // The row of an unknown unit takes no tap; the next one opens its hero's detail.
    const UnitInfo& third = *g_tables.unit(10002);
    tap(textKey("lead_up_zhanhun1", third.name, 0));
    waitFor<CLayerDetail>();
    EXPECT_TRUE(sees(text(third.name).in<CLayerDetail>()));
}

// However often the server sends the list, the pop-up shows it once.
TEST_F(ShopTest, ARepeatedFeaturedListIsShownOnce) {
    tapBar(LAYER_SHOP);
    auto* featured = openOnScene(CLayerUpInfo::create(), {.z = 1000});
    waitFor(textKey("lead_up_zhanhun1", g_tables.unit(20010)->name, 2));
    // Both rows have a bonus of 100, which is shown as 1.
    const auto list = [] {
        Packet reply = Packet(msg::FeaturedSummons).writeU32(2);
        for (const std::uint32_t unitId : {10001U, 10002U}) {
            (reply << unitId << 100.f).writeString("a").writeString("b");
        }
        return reply;
    };
    // The replies pile up before a single step. If each added its rows to the list, the table
    // would count 1000 instead of 2.
    for (int reply = 0; reply < 500; ++reply) server().push(list());
    step();
    EXPECT_EQ(rowsOf(widget<TableView>(featured, CLayerUpInfo::kList))->GetCounts(), 2u);
    EXPECT_TRUE(sees(textKey("lead_up_zhanhun1", g_tables.unit(10001)->name, 1)));
}

}  // namespace kavo::test
