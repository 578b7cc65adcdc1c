/*
 * Exercises the prompts that appear when a player runs short of something, and the alchemy screen
 * that the gold prompt leads to. Purchases are checked by comparing g_pMyInfo with a copy of the
 * account made beforehand. For alchemy the server is told to refuse, to ignore a request or to
 * repeat a result, and the tests check that the screen recovers, waits for its state and shows a
 * single yield.
 */
#include <gmock/gmock.h>

#include "core/net/Requests.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "shop/alchemy/CLayerLianjinDlg.h"
#include "shop/prompts/PurchasePrompt.h"
#include "shop/store/ChargeTab.h"
#include "support/MainTest.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"

namespace kavo::test {

using PromptsTest = MainTest;
using testing::Contains;
using testing::Not;

TEST_F(PromptsTest, RechargePromptsStackAndLeadToTheRechargeTab) {
    // The callbacks add 1 and 10, so the final value tells which of them ran: 1 means that the
    // first prompt's ran once and the cancelled one's did not.
    int callbacks = 0;
    circlescene::ShowGotoChongzhi("shuijing", [&] { ++callbacks; });
    EXPECT_TRUE(sees(picture("etc/addmoney_shuijing.png")));
    screenshot("prompt_recharge");
    circlescene::ShowGotoChongzhi("hunluoquan", [&] { callbacks += 10; });
    EXPECT_TRUE(sees(picture("etc/addmoney_hunluoquan.png")));
    // The tap reaches the upper prompt, which leaves the first one waiting underneath.
    tap(button("etc/knight_talent_cancel.png"));
    EXPECT_EQ(count(ofClass<PurchasePrompt>()), 1u);

    tap(button("etc/main_addmoney.png"));
    waitFor<ChargeTab>();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(sees<PurchasePrompt>());
}

TEST_F(PromptsTest, StaminaAndBagRoomAreBoughtOnTheSpot) {
    // A copy, so it keeps the old numbers while the purchases change the account.
    const server::Account before = account();
    circlescene::QuickBuyTili();
    screenshot("prompt_stamina");
    tap(button("etc/knight_talent_confirm.png"));
    waitUntil([&] { return g_pMyInfo->stamina == before.stamina + 150; });
    EXPECT_EQ(g_pMyInfo->crystals, before.crystals - 60);

    circlescene::QuickBuyBag();
    screenshot("prompt_bag");
    tap(button("etc/main_kuochong.png"));
    EXPECT_GT(g_pMyInfo->soulCapacity, before.soulCapacity);
    EXPECT_FALSE(sees<PurchasePrompt>());
}

TEST_F(PromptsTest, LackOfGoldInADialogLeadsToAlchemyWhichPaysOut) {
    const server::Account before = account();
    openOnScene(LayerDlg::create(), {.z = 100});
    circlescene::ShowGotoChongzhi("jinbi");
    screenshot("prompt_gold");
    tap(button("etc/lianjin.png"));
    stepSeconds(0.5f);
    screenshot("alchemy");

    const auto tier = [](int number) { return button(CLayerLianjin::tierTag(number, CLayerLianjin::kTierButton)); };
    const Query stop = button(CLayerLianjin::kStopButton).in<CLayerLianjin>();
    // This tier is still closed to the player: the tap brings a tip, and the tiers stay up for the
    // next choice.
    tap(tier(4));
    EXPECT_TRUE(sees(textKey("v8kaifang")));
    tap(tier(2));
    EXPECT_FALSE(sees(tier(1).in<CLayerLianjin>()));
    // Noted before the timing starts, so that the tap can go straight to the point.
    const Point stopAt = centerOf(stop);
    const Node& pointer = waitFor(tag(CLayerLianjin::kPointer).in<CLayerLianjin>());
    // Waiting first for the left side makes sure that the pointer is then caught on its way right,
    // not on its way back from the far end.
    waitUntil([&] { return pointer.getPosition().x < 100; });
    waitUntil([&] { return pointer.getPosition().x > 197; });
    screenshot("alchemy_timing");
    tap(stopAt);

    // The yield is shown in units of 10000, so 12 stands for the 120000 gold checked below.
    waitFor(textKey("middlemoney", 12).in<CLayerLianjinDlg>());
    EXPECT_TRUE(sees(tag(CLayerLianjinDlg::kGreatTitle).in<CLayerLianjinDlg>()));
    EXPECT_EQ(g_pMyInfo->gold, before.gold + 120'000);
    EXPECT_TRUE(sees(text(std::to_string(before.crystals - 30)).in(frame())));
    stepSeconds(0.3f);
    screenshot("alchemy_result");
    tap(button(CLayerLianjinDlg::kOkButton).in<CLayerLianjinDlg>());

    // A refused round has to bring the tiers back, hide the stop button and show no result.
    server().forceReply(Packet(msg::Alchemy).writeU8(1));
    tap(tier(1));
    EXPECT_EQ(pointer.getOpacity(), 255);
    tap(stop);
    waitFor(tier(1));
    EXPECT_FALSE(sees(stop));
    EXPECT_FALSE(sees<CLayerLianjinDlg>());
}

TEST_F(PromptsTest, TheAlchemyGlowShowsWithTheFirstStateReply) {
    constexpr int kAlchemyButton = 19;
    constexpr std::string_view kGlows[] = {"lianjinnormal_eft", "lianjinfazhen_eft"};
    // Has to come before the tap, because opening the screen asks for the state at once.
    server().ignoreNext(msg::AlchemyState);
    tap(button(kAlchemyButton).in<CLayerLobby2>());
    const auto& screen = waitFor<CLayerLianjin>();
    stepSeconds(0.5f);
    // Half a second has passed, enough for a glow to have appeared had it not waited for the
    // state.
    for (const std::string_view glow : kGlows) EXPECT_THAT(shownMovements(screen), Not(Contains(glow)));

    sendRequest(msg::AlchemyState);
    stepSeconds(0.5f);
    for (const std::string_view glow : kGlows) EXPECT_THAT(shownMovements(screen), Contains(glow));
}

// A server that repeats the result shows one yield, before the first is shown and after it.
TEST_F(PromptsTest, RepeatedAlchemyResultsShowOneYield) {
    constexpr int kAlchemyButton = 19;
    tap(button(kAlchemyButton).in<CLayerLobby2>());
    waitFor<CLayerLianjin>();
    const auto pushResults = [this] {
        for (int result = 0; result < 200; ++result) {
            // Queued without a step in between, so that the client meets the 200 results together.
            server().push(Packet(msg::Alchemy).writeU8(0).writeU32(1000).writeU32(0).writeU8(AlchemyGrade::Great));
        }
        step();
    };
    pushResults();
    waitFor<CLayerLianjinDlg>();
    // The second batch arrives while the first yield is on screen.
    pushResults();
    stepSeconds(2);
    EXPECT_EQ(count(ofClass<CLayerLianjinDlg>()), 1u);
    tap(button(CLayerLianjinDlg::kOkButton).in<CLayerLianjinDlg>());
    // No further yield may come up from behind the one just closed.
    waitUntilGone<CLayerLianjinDlg>();
}

}  // namespace kavo::test
