/*
 * Checks the bar of the dragon city: its figures, the stamina bar and clock, its buttons, and the
 * window in which a newcomer picks a direction. Figures come to the bar in two ways. Some tests
 * change the server's account and ask for it again, so the change travels back in a reply; another
 * writes g_pMyInfo directly and calls the bar's refresh and update by hand, which gives it exact
 * control of frame times.
 */
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "dragoncity/CDragonMainUI.h"
#include "dragoncity/DragonFixture.h"
#include "dragoncity/map/CDragonEnter.h"
#include "server/player/Stamina.h"

namespace kavo::test {
namespace {

using enum CDragonMainUI::Tag;
using DragonBarTest = DragonFixture;

TEST_F(DragonBarTest, FollowsThePlayersFigures) {
    openDragonCity(10200);
    EXPECT_EQ(barFigure(kName), g_pMyInfo->name);
    EXPECT_EQ(barFigure(kDragonCoins), "30");
    const Node& staminaBar = waitFor(tag(kStaminaBar).in<CDragonMainUI>());

    // Changing the server's account does not touch the client. The bar follows only once the reply
    // to the request has been handled.
    editAccount([](server::Account& account) { account.stamina = 160; });
    sendRequest(msg::Stamina);
    step();
    EXPECT_EQ(barFigure(kStamina), "160/150");
    // Stamina above the limit is written out in full, but the bar stops at its full scale of 182.
    EXPECT_EQ(staminaBar.getScaleX(), 182);

    editAccount([](server::Account& account) {
        // 160 - 85 leaves 75, half of 150, so the bar is scaled to 91.
        server::spendStamina(account, 85, kStartTime);
        account.crystals = 4321;
    });
    sendRequests({msg::Stamina, msg::Money});
    stepSeconds(1.5f);
    EXPECT_EQ(barFigure(kStamina), "75/150");
    EXPECT_EQ(staminaBar.getScaleX(), 91);
    EXPECT_EQ(barFigure(kCrystals), "4321");
    const std::string clock = barFigure(kStaminaTime);
    // Both clocks are zero-padded and equally long, so comparing them as strings orders them by
    // time.
    EXPECT_GT(clock, "05:50");
    stepSeconds(3);
    EXPECT_LT(barFigure(kStaminaTime), clock);
    screenshot("dragon_bar");
}

TEST_F(DragonBarTest, StaminaAtItsLimitsAndAClockRedrawnAtMostOncePerFrame) {
    openDragonCity(10200);
    CDragonMainUI& bar = *dragon().windows().mainUI.get();
    const Node& staminaBar = waitFor(tag(kStaminaBar).in<CDragonMainUI>());
    struct Case {
        std::uint32_t stamina;
        std::uint32_t seconds;
        const char* figure;
        float scale;
        const char* clock;
    };
    // The scale is stamina * 182 / 150, about 180.8 for 149. Minutes do not roll over into hours:
    // 6000 seconds read 100:00.
    for (const Case& c : {Case{0, 59, "0/150", 0, "00:59"}, Case{149, 3599, "149/150", 149 * 182 / 150.0f, "59:59"},
                          Case{149, 6000, "149/150", 149 * 182 / 150.0f, "100:00"}}) {
        g_pMyInfo->stamina = c.stamina;
        g_pMyInfo->secondsToNextStamina = c.seconds;
        bar.refreshStamina();
        bar.update(2.5f);
        EXPECT_EQ(barFigure(kStamina), c.figure);
        EXPECT_FLOAT_EQ(staminaBar.getScaleX(), c.scale);
        EXPECT_EQ(barFigure(kStaminaTime), c.clock);
    }

    // If the 2.5 second frame had left half a second over, 0.6 more would pass one second and
    // redraw. The clock changes only after 0.6 + 0.5 = 1.1 seconds.
    g_pMyInfo->secondsToNextStamina = 10;
    bar.update(0.6f);
    EXPECT_EQ(barFigure(kStaminaTime), "100:00") << "a long frame leaves no remainder";
    bar.update(0.5f);
    EXPECT_EQ(barFigure(kStaminaTime), "00:10");

    // At the limit the clock keeps its last text, although the 20 seconds are new and the frame is
    // long enough for a redraw.
    g_pMyInfo->stamina = 150;
    g_pMyInfo->secondsToNextStamina = 20;
    bar.refreshStamina();
    bar.update(2);
    EXPECT_EQ(barFigure(kStamina), "150/150");
    EXPECT_EQ(staminaBar.getScaleX(), 182);
    EXPECT_EQ(barFigure(kStaminaTime), "00:10") << "a full bar stops the clock";
}

TEST_F(DragonBarTest, OpensTheExchangeTheRankingAndTheHelp) {
    openDragonCity(10200);
    const CDragonMain::Windows& windows = dragon().windows();
    tap(button(kExchangeButton).in<CDragonMainUI>());
    EXPECT_TRUE(windows.exchangeUI.isOpen());
    dragon().RemoveExchangeUI();
    tap(button(kRankButton).in<CDragonMainUI>());
    EXPECT_TRUE(windows.rankUI.isOpen());
    dragon().RemoveRankUI();
    tap(button(kHelpButton).in<CDragonMainUI>());
    EXPECT_TRUE(windows.helpUI.isOpen());
}

TEST_F(DragonBarTest, ANewcomerChoosesADirectionThatDoesNotBurn) {
    // The gates use the numeric value of the direction as their button tag.
    const auto gate = [](Face face) { return button(static_cast<int>(face)).in<CDragonEnter>(); };
    enterAsVeteran();
    // The reply must be set up before the tap, because opening the city asks for the state. It
    // names the west as burning.
    server().forceReply(Packet(msg::DragonState).writeU32(kWest));
    tapBar(LAYER_DRAGON);
    step(2);
    // The same state arriving again must not stack a second window.
    push(Packet(msg::DragonState).writeU32(kWest));
    EXPECT_EQ(count(ofClass<CDragonEnter>()), 1u);
    screenshot("dragon_enter");

    tap(gate(kWest));
    EXPECT_TRUE(sees<CDragonEnter>());
    tap(gate(kSouth));
    EXPECT_FALSE(sees<CDragonEnter>());
    EXPECT_TRUE(kDesignRect.contains(centerOf(cityButton(20100))));
    // Choosing a direction moves the map's view but does not yet put the player in a city.
    EXPECT_EQ(dragon().myInfo().ring, kOffMapRing);

    // A state without a body also brings the choice back; leaving for the shop must then close it
    // along with the bar.
    push(Packet(msg::DragonState));
    EXPECT_TRUE(sees<CDragonEnter>());
    tapBar(LAYER_SHOP);
    EXPECT_FALSE(sees<CDragonEnter>());
    EXPECT_FALSE(sees<CDragonMainUI>());
}

}  // namespace
}  // namespace kavo::test
