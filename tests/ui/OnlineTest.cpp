// The parts of the toolkit that talk to the server, through the real connection.
#include <gmock/gmock.h>

#include "core/data/CGameInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "render/Surface.h"
#include "ui/ContextReload.h"
#include "ui/DlgBase.h"
#include "ui/UiTest.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

class OnlineTest : public UiTest {
protected:
    // Replaces the settings of the base fixture with none.
    void configure(desktop::Options&) override {}

    void SetUp() override {
        UiTest::SetUp();
        logIn();
    }

    void logIn() {
        g_pGameInfo->account = "ann";
        g_pGameInfo->password = "secret";
        g_pNetMsgHandler->Init(server::PracticeServer::kHost, server().gamePort(), false);
        // The steps let the connection and login go through before the server is entered.
        step(2);
        g_pNetMsgHandler->SendMsg(Packet(msg::EnterServer).writeU16(1));
        step(2);
    }
};

// Notes the ids of the messages it is handed, in their order of arrival.
struct Inbox : DlgBase {
    void PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) override { ids.push_back(packet.id()); }

    std::vector<MessageId> ids;
};

}  // namespace

TEST_F(OnlineTest, AnUnansweredRequestBlocksTouchesTimesOutAndReconnects) {
    int taps = 0;
    addSprite(scene(), "loading/1.png", {.at = kDesignSize.center()});
    addCounter(scene(), kDesignRect, taps);
    // The server drops this one request, so the circle is left waiting for an answer.
    server().ignoreNext(msg::Money);
    sendWithCircle(Packet(msg::Money));
    tapAt({10, 10});
    EXPECT_EQ(taps, 0);
    // The circle blocks from the start but is invisible at first. It has appeared by the sixth
    // second.
    EXPECT_EQ(BusyCircle::current()->getOpacity(), 0);

    stepSeconds(6);
    EXPECT_EQ(BusyCircle::current()->getOpacity(), 225);
    screenshot("toolkit_busy");
    // Showing the circle again does not move the deadline: it still runs out between 9.5 and 10.1
    // seconds after the request.
    circlescene::showcircle();
    stepSeconds(3.5f);
    EXPECT_FALSE(m_bOverTime);
    stepSeconds(0.6f);
    EXPECT_TRUE(m_bOverTime);
    EXPECT_TRUE(sees(textKey("connect_timeout")));
    tapAt({10, 10});
    EXPECT_EQ(taps, 1);

    Inbox inbox;
    sendWithCircle(Packet(msg::Money));
    waitUntil([&] { return std::ranges::count(inbox.ids, msg::Money) > 0; });
    // One login comes from SetUp and the other from the reconnection after the timeout.
    EXPECT_EQ(sent(msg::Login).size(), 2u);
}

TEST_F(OnlineTest, AFinishedGuideDoesNotReturnAfterANewLogin) {
    waitUntil([] { return guides().hasMask(); });
    guides().create(kGuideStones, 1, 1);
    ASSERT_TRUE(guides().isRunning());
    // The end number is also 1, so this call completes the guide at once and sends the new mask.
    guides().next(kGuideStones, 1);
    step();
    ASSERT_EQ(sent(msg::SaveGuides).size(), 1u);
    EXPECT_EQ(sent(msg::SaveGuides)[0].readU32(), 1u << 7);

    // The client forgets its state here, so the finished guide can only be known from the mask
    // that the server sends again.
    destroySingletons();
    logIn();
    waitUntil([] { return guides().hasMask(); });
    guides().create(kGuideStones, 1, 1);
    EXPECT_FALSE(guides().isRunning());
}

TEST_F(OnlineTest, ALostContextHoldsMessagesUntilTheScreenIsBack) {
    for (int i = 1; i <= 4; ++i) addSprite(scene(), formatText("etc/main_icon__bg_%d.png", i), {.at = {100 * i, 700}});
    addStrokeLabel(scene(), "I", {.size = 120, .color = kGold}, {.at = {100, 200}});
    const auto look = [this] { return std::pair(pixelAt({400, 100}), pixelAt({100, 600})); };
    const auto before = look();
    // Makes sure that the sampled point lies on the letter, or finding it black later would prove
    // nothing.
    ASSERT_EQ(before.second.rgb(), kGold);

    Inbox inbox;
    device().surface().recreateContext();
    server().push(Packet(msg::MoneyOutdated).writeU8(1));
    server().push(Packet(msg::GoldSpent).writeU8(1));
    step(2);
    EXPECT_TRUE(g_appforceswapflg);
    EXPECT_EQ(look().second.rgb(), kBlack);

    waitUntil([] { return !g_appforceswapflg; });
    // The flag falls before the held messages are handed out. They follow on the next steps, in
    // the order they were pushed.
    EXPECT_TRUE(inbox.ids.empty());
    step(2);
    EXPECT_THAT(inbox.ids, testing::ElementsAre(msg::MoneyOutdated, msg::GoldSpent));
    EXPECT_FALSE(BusyCircle::current());
    EXPECT_EQ(look(), before);
}

}  // namespace kavo::test
