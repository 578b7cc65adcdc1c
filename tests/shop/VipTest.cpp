// Paying, and the VIP level that it earns.
#include "PaySheet.h"
#include "core/platform/NativeMethods.h"
#include "core/state/CStateMgr.h"
#include "server/player/PendingPayments.h"
#include "shop/RechargeCache.h"
#include "shop/ShopFixture.h"
#include "shop/store/ChargeTab.h"
#include "shop/store/PacketTab.h"
#include "shop/vip/CLayerVip.h"

namespace kavo::test {
namespace {

// Pays for crystals through the store and checks what the game then shows: the balance, the
// recharge total, the VIP level and its progress. Paying on the sheet leaves a row with the test
// server and a record in the recharge cache file; a full confirmation credits the figures in
// g_pMyInfo and clears the record. pendingRows looks at the server's end, paymentIsPending at the
// file. The store tab and the VIP layer must then follow g_pMyInfo.
class VipTest : public ShopFixture {
protected:
    // The figures rest on this start: a total of 300 shows as 30/50, one point for ten crystals,
    // so 20 points are missing to level 4. Buying 980 makes 1280, which shows as 128/300 at level
    // 5.
    void prepare(server::Account& account) override {
        account.crystals = 0;
        account.vipLevel = 3;
        account.rechargeTotal = 300;
    }

    void openVipScreen() { tap(button(CLayerMain::kVipButton).in(frame())); }
    static Query buyButtonFor(const char* crystals) { return button(kBuyPicture).beside(text(crystals)); }
    // Through the store's sheet, as a player pays.
    void pay(const char* crystals) {
        tap(buyButtonFor(crystals));
        tap(text("Pay").in<desktop::PaySheet>());
        tap(text("OK").in<desktop::PaySheet>());
    }
    std::vector<int> pendingRows() {
        std::vector<int> rows;
        // Used for reading alone: the callback copies the rows out and has to run before
        // editAccount returns, as rows is handed back right after.
        server().editAccount(kAccount, [&rows](server::Account& account) {
            rows = account.features.get<server::PendingPayments>().rows;
        });
        return rows;
    }
    static bool paymentIsPending() { return checkContentFromFile(rechargeCachePath(), kAccount); }
};

}  // namespace

TEST_F(VipTest, APaymentIsCreditedAfterTheGameHasBeenKilled) {
    openTab(CLayerShop::kChargeTab);
    EXPECT_TRUE(sees(textKey("shop_viptext", 3, 20, 4)));
    EXPECT_TRUE(sees(text("30/50")));
    pay("980");
    // The record must be in the file before the restart, as it is what carries the payment over.
    waitUntil(paymentIsPending);

    device().restart();
    g_pStateMgr->request(StateId::None);
    enterAsVeteran();
    // Still 0 on entering, so the 980 come from a confirmation after the login and not with the
    // account's data.
    EXPECT_EQ(g_pMyInfo->crystals, 0u);
    waitUntil([] { return g_pMyInfo->crystals == 980; });
    EXPECT_EQ(g_pMyInfo->rechargeTotal, 1280u);
    EXPECT_TRUE(sees(picture("main/interface_up_vip_5.png").in(frame())));
    EXPECT_FALSE(paymentIsPending());
}

TEST_F(VipTest, AConfirmedPaymentMovesTheProgressOfTheOpenRechargeTab) {
    openTab(CLayerShop::kChargeTab);
    pay("980");
    waitUntil([] { return g_pMyInfo->crystals == 980; }, 30 * 30);
    EXPECT_TRUE(sees(textKey("shop_viptext", 5, 172, 6)));
    EXPECT_TRUE(sees(text("128/300")));
    EXPECT_FALSE(sees(text("30/50")));
    EXPECT_TRUE(sees(picture("main/interface_up_vip_5.png").in(ofClass<ChargeTab>())));
    EXPECT_FALSE(sees(picture("main/interface_up_vip_3.png").in(ofClass<ChargeTab>())));
    screenshot("shop_recharge_after_payment");
}

TEST_F(VipTest, AConfirmationCutShortOfItsFiguresCreditsNothing) {
    native::MoneyRechargeSaveFile();
    // The first reply ends after the result, the second lacks just the level byte. Neither may
    // change one of the three figures or clear the record, else a payment would be half credited
    // or lost.
    for (const Packet& reply : {Packet(msg::ConfirmRecharge).writeU8(0),
                                Packet(msg::ConfirmRecharge).writeU8(0).writeU32(980).writeU32(1280)}) {
        push(reply);
        EXPECT_EQ(std::tuple(g_pMyInfo->crystals, g_pMyInfo->rechargeTotal, unsigned{g_pMyInfo->vipLevel}),
                  std::tuple(0u, 300u, 3u));
        EXPECT_TRUE(paymentIsPending());
    }
    push(Packet(msg::ConfirmRecharge).writeU8(0).writeU32(980).writeU32(1280).writeU8(5));
    EXPECT_EQ(std::tuple(g_pMyInfo->crystals, g_pMyInfo->rechargeTotal, unsigned{g_pMyInfo->vipLevel}),
              std::tuple(980u, 1280u, 5u));
    EXPECT_FALSE(paymentIsPending());
}

TEST_F(VipTest, TheStoreAsksBeforeItChargesAndSaysWhenItHas) {
    openTab(CLayerShop::kChargeTab);
    tap(buyButtonFor("980"));
    waitFor(text("Pay ¥98 for 980 crystals?"));
    screenshot("shop_pay_sheet");
    tap(buyButtonFor("60"));
    EXPECT_EQ(count(ofClass<desktop::PaySheet>()), 1u) << "the sheet takes the second tap";
    tap(text("Cancel").in<desktop::PaySheet>());
    EXPECT_FALSE(sees<desktop::PaySheet>());
    EXPECT_TRUE(pendingRows().empty());
    EXPECT_FALSE(paymentIsPending());

    tap(buyButtonFor("980"));
    tap(text("Pay").in<desktop::PaySheet>());
    waitFor(textWith("Payment received"));
    screenshot("shop_paid");
    tap(buyButtonFor("60"));
    tap(text("OK").in<desktop::PaySheet>());
    EXPECT_FALSE(sees<desktop::PaySheet>());
    // Row 3 is the 980 pack; the tap on 60 made while the sheet still stood has added none.
    EXPECT_EQ(pendingRows(), std::vector{3});
    waitUntil([] { return g_pMyInfo->crystals == 980; }, 30 * 30);
}

TEST_F(VipTest, TheScreenShowsProgressAndPrivileges) {
    openVipScreen();
    EXPECT_TRUE(sees(textKey("vip_title", 3, 20, 4)));
    EXPECT_TRUE(sees(text("30/50")));
    EXPECT_TRUE(sees(textKey("vip_next_4_1")));
    const Rect bar = waitFor(picture("etc/main_exp_yellow.png").in<CLayerVip>()).worldBox();
    // 30 of 50 is 0.6, and 181.8 is 0.6 of 303.
    EXPECT_NEAR(bar.x, 126, 0.01);
    EXPECT_NEAR(bar.width, 181.8, 0.01);
    screenshot("vip");

    tap(button(CLayerVip::kPrivilegePageButton));
    EXPECT_FALSE(sees(text("30/50")));
    EXPECT_FALSE(sees(button(CLayerVip::kShopButton)));
    screenshot("vip_privileges");
    scrollTo(textKey("vip_next_12_1"));

    // Set behind the screen's back; the tap on the page button is what makes it read the level
    // again.
    g_pMyInfo->vipLevel = 0;
    tap(button(CLayerVip::kVipPageButton));
    EXPECT_TRUE(sees(textKey("vip_title_0", 10)));
    EXPECT_TRUE(sees(textKey("vip_wulibaogoumai")));
    g_pMyInfo->vipLevel = 200;
    tap(button(CLayerVip::kVipPageButton));
    EXPECT_TRUE(sees(textKey("vip_title_max")));
    EXPECT_TRUE(sees(text("30/50000")));

    tap(button(CLayerVip::kCloseButton));
    EXPECT_FALSE(sees<CLayerVip>());
}

TEST_F(VipTest, ItsShopButtonReachesTheGiftPacksOfANewAndOfAnOpenShop) {
    openVipScreen();
    tap(button(CLayerVip::kShopButton));
    waitFor<PacketTab>();

    tap(button(PacketTab::kVipButton));
    screenshot("vip_over_shop");
    tap(button(CLayerVip::kCloseButton));

    // Away from the gift packs first, or the second press would find them open already and prove
    // nothing.
    tap(tabBox(CLayerShop::kChargeTab));
    openVipScreen();
    tap(button(CLayerVip::kShopButton));
    EXPECT_TRUE(sees<PacketTab>());
    EXPECT_FALSE(sees<CLayerVip>());
}

}  // namespace kavo::test
