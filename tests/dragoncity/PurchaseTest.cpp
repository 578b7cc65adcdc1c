/*
 * Follows a purchase from the buttons to the request, the reply and the figures on the bar: items
 * are paid in dragon coins, and coins in crystals. A shortage leads onward, from the item window
 * to the coin window and from there to the prompt for crystals. The tests read the figures from
 * the open window and count the requests over the whole test, so later checks include earlier
 * purchases.
 */
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "dragoncity/DragonFixture.h"
#include "dragoncity/city/CDragonCityUI.h"
#include "dragoncity/city/StatusPage.h"
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"
#include "dragoncity/purchase/CDragonBuyItem.h"
#include "shop/prompts/PurchasePrompt.h"
#include "shop/store/ChargeTab.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

using Items = CDragonBuyItem;
using Coins = CDragonBuyDragonCoin;

class DragonPurchaseTest : public DragonFixture {
protected:
    // The type of the tag picks the window to search, so equal tag numbers in the two windows
    // cannot be confused.
    static Query part(Items::Tag wanted) { return tag(wanted).in<Items>(); }
    static Query part(Coins::Tag wanted) { return tag(wanted).in<Coins>(); }

    template <class... Tags>
    void press(Tags... buttons) {
        (tap(part(buttons)), ...);
    }

    void openItems(std::uint32_t coins) {
        openDragonCity(10200, [coins](server::DragonCity& city) { city.coins = coins; });
        openCity(10200);
        tap(button(CDragonCityUI::kStatusTab).in<CDragonCityUI>());
        tap(button(StatusPage::kQuickBuyButton).in<StatusPage>());
    }

    void openCoins() {
        openDragonCity(10200);
        tap(button(CDragonBigMap::kQuickBuyButton).in<CDragonBigMap>());
    }
};

TEST_F(DragonPurchaseTest, ItemsAreCountedPricedAndPaidInCoins) {
    openItems(500);
    // Reducing at zero stays at zero, and an empty order sends nothing.
    press(Items::kBuyButton, Items::kReduceSecondItems);
    EXPECT_TRUE(sent(msg::DragonBuyBombs).empty());

    // The bombs come to 10 - 1 = 9 at 10 coins, the other item to 1 + 10 = 11 at 5 coins: 90 + 55
    // = 145.
    press(Items::kAddTenBombs, Items::kReduceBombs, Items::kAddSecondItem, Items::kAddTenSecondItems);
    EXPECT_EQ(textOf(part(Items::kBombCount)), "9");
    EXPECT_EQ(textOf(part(Items::kBombCost)), "90");
    EXPECT_EQ(textOf(part(Items::kSecondItemCost)), "55");
    EXPECT_EQ(textOf(part(Items::kTotalCost)), "145");
    screenshot("dragon_buy_items");

    press(Items::kBuyButton);
    // The reply gives what the player now owns, not what was bought, and 500 - 145 leaves 355
    // coins.
    EXPECT_EQ(dragon().myInfo().bombs, 12u);
    EXPECT_EQ(dragon().myInfo().secondItems, 12u);
    EXPECT_EQ(barFigure(CDragonMainUI::kDragonCoins), "355");
    EXPECT_EQ(textOf(part(Items::kTotalCost)), "0");

    press(Items::kCloseButton);
    EXPECT_FALSE(sees<Items>());
    EXPECT_EQ(count(text("12").in<StatusPage>()), 2u);
    // A reply that arrives after the window has closed must still reach the bar.
    deliver(Packet(msg::DragonBuyBombs).writeU8(0).writeU32(13).writeU32(345));
    EXPECT_EQ(barFigure(CDragonMainUI::kDragonCoins), "345");
}

TEST_F(DragonPurchaseTest, AShortageOfCoinsLeadsToTheirWindow) {
    openItems(5);
    press(Items::kAddBomb, Items::kBuyButton);
    // Both requests go out even if one kind was not ordered; its amount is then 0.
    EXPECT_EQ(sent(msg::DragonBuySecondItems).at(0).readU32(), 0u);
    EXPECT_TRUE(sees(textKey("buy_dragoncoin_tip")));
    EXPECT_FALSE(sees<Items>());
    press(Coins::kCloseButton);

    // With 5 coins the server was asked and refused. With none the client opens the coin window by
    // itself, so the count of bomb requests below stays at 1.
    dragon().myInfo().dragonCoins = 0;
    dragon().initDragonBuyItemUI();
    press(Items::kAddBomb, Items::kBuyButton);
    EXPECT_TRUE(sees<Coins>());
    EXPECT_EQ(sent(msg::DragonBuyBombs).size(), 1u);
}

TEST_F(DragonPurchaseTest, CoinsArePaidInCrystals) {
    openCoins();
    const std::uint32_t crystals = g_pMyInfo->crystals;
    // The first two taps do nothing at zero. Then 10 + 1 = 11 coins at 2 crystals cost 22.
    press(Coins::kReduce, Coins::kBuyButton, Coins::kAddTen, Coins::kAddOne);
    EXPECT_EQ(textOf(part(Coins::kCost)), "22");
    screenshot("dragon_buy_coins");

    press(Coins::kBuyButton);
    step();
    EXPECT_EQ(sent(msg::DragonBuyCoins).size(), 1u);
    EXPECT_EQ(barFigure(CDragonMainUI::kDragonCoins), "41");
    EXPECT_EQ(barFigure(CDragonMainUI::kCrystals), std::to_string(crystals - 22));
    EXPECT_EQ(textOf(part(Coins::kCount)), "0");

    g_pMyInfo->crystals = 0;
    press(Coins::kAddOne, Coins::kBuyButton);
    EXPECT_FALSE(sees<Coins>());
    EXPECT_TRUE(sees<PurchasePrompt>());
    // Still the one request from before: without crystals the client shows the prompt and does not
    // ask the server.
    EXPECT_EQ(sent(msg::DragonBuyCoins).size(), 1u);
}

TEST_F(DragonPurchaseTest, ThePromptForCrystalsLeadsOutOfTheDragonCityLeavingNothingBehind) {
    // Matches by the start of the class name, so it finds windows of the city that this test does
    // not know by type.
    const Query dragonCity{"a dragon-city window",
                           [](const Node& node) { return desktop::className(node).starts_with("CDragon"); }};
    openItems(0);
    press(Items::kAddBomb, Items::kBuyButton);
    ASSERT_TRUE(sees<Coins>());
    g_pMyInfo->crystals = 0;
    press(Coins::kAddOne, Coins::kBuyButton);
    tap(button("etc/main_addmoney.png").in<PurchasePrompt>());
    waitFor<ChargeTab>();

    EXPECT_FALSE(g_pDragonMain);
    EXPECT_EQ(count(dragonCity), 0u);
    EXPECT_FALSE(sees<PurchasePrompt>());
    EXPECT_FALSE(BusyCircle::current());
    EXPECT_TRUE(sent(msg::DragonBuyBombs).empty());
    EXPECT_TRUE(sent(msg::DragonBuyCoins).empty());
}

TEST_F(DragonPurchaseTest, APriceThatTheServerHasNotNamedStaysEmpty) {
    openItems(500);
    // The prices are replaced while the window is open, so the next tap works out the costs anew.
    g_pGameInfo = std::make_unique<CGameInfo>();
    g_pGameInfo->updatePrices({{PriceType::DragonBomb, 7}});
    press(Items::kAddBomb, Items::kAddSecondItem);
    EXPECT_EQ(textOf(part(Items::kBombCost)), "7");
    EXPECT_EQ(textOf(part(Items::kSecondItemCost)), "");
    // One unknown price leaves the total empty too, as a partial sum would mislead the player.
    EXPECT_EQ(textOf(part(Items::kTotalCost)), "");
}

}  // namespace
}  // namespace kavo::test
