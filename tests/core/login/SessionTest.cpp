// What follows the login, through the game's real states.
#include <gmock/gmock.h>

#include "core/AppDelegate.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/login/LayerLoginNewWeb.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/LinkReader.h"
#include "core/platform/AppShell.h"
#include "core/platform/ShellValues.h"
#include "core/state/CStateMgr.h"
#include "main/lobby/CLayerLobby2.h"
#include "opening/CLayerStartCGMgr.h"
#include "server/Account.h"
#include "support/HostileServer.h"
#include "support/LoginSteps.h"
#include "ui/guide/CLeadMgr.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

const Query kAlchemyButton = button(19).in<CLayerLobby2>();
const Query kClosePage = button(2).in<LayerLoginNewWeb>();

class SessionTest : public GameTest {
protected:
    void configure(desktop::Options& options) override { options.veteran = true; }

    // The ids in the order the server lists its requests, since the last forgetRequests().
    // Comparing the whole list catches a repeated or misplaced request as well as a lacking one.
    std::vector<MessageId> requestIds() const {
        std::vector<MessageId> ids;
        for (const Packet& request : server().requests()) ids.push_back(request.id());
        return ids;
    }
};

TEST_F(SessionTest, TheAnnouncementOfTheEnteredServerOpensOncePerRun) {
    openAccountDialog(*this);
    submitLogin(*this);
    tap(text("Moon Harbour"));
    enterChosenServer(*this);
    waitFor(textWith("Welcome to Kavo"));
    // The gsid is that of the server tapped by name above, so a page for some other server would
    // fail here.
    EXPECT_EQ(getAnnouncementRealUrl(), server().webHost() + "/fbinvite/webCommonUrl.php?gsid=4&platform=android_cn");
    // Fights against other players are only ever played back; there is no arena to send the player to.
    EXPECT_FALSE(sees("arena"));
    screenshot("announcement");
    tap(kClosePage);
    EXPECT_FALSE(sees("Welcome to Kavo"));
    // Closing the page does not make its address available again: a second createonly() in the
    // same run yields no layer.
    EXPECT_EQ(LayerLoginNewWeb::createonly(getAnnouncementRealUrl()), nullptr);

    LayerLoginNewWeb::OpenWebNew();
    waitFor(textWith("The towers are open"));
    EXPECT_FALSE(sees("arena"));
    screenshot("news");
}

TEST_F(SessionTest, TheWebViewIsScaledToTheScreen) {
    struct LargePhone : AppShell {
        Size frameSize() override { return {720, 1280}; }
        void displayWebView(int x, int y, int width, int height) override { box = {x, y, width, height}; }
        std::vector<int> box;
    } phone;
    AppShell& desktop = appShell();
    setAppShell(&phone);
    LayerLoginNewWeb::create("about:blank");
    setAppShell(&desktop);
    EXPECT_THAT(phone.box, ElementsAre(49, 132, 627, 993));
}

TEST_F(SessionTest, AfterTheLinkIsCutTheNextActionLogsInSilentlyAndHappensOnce) {
    playThroughLogin(*this);
    tap(kClosePage);
    // The weak reference empties if the state is destroyed, so it shows below that the silent
    // login kept the same state and did not build a new one.
    const WeakRef<IState> state = g_pStateMgr->current();
    server().cutLink();
    step();
    // Drops the requests of the first login, so that the list below holds only what the tap sets
    // off.
    server().forgetRequests();

    tap(kAlchemyButton);
    // Eleven seconds go on after the single tap, so that a repeated request or a late timeout tip
    // would have time to show.
    stepSeconds(11);
    // The action's own request comes last, after the session is restored, and only once.
    EXPECT_THAT(requestIds(), ElementsAre(msg::Hello, msg::Login, msg::EnterServer, msg::Profile, msg::MapResults,
                                          msg::AlchemyState));
    EXPECT_TRUE(state);
    EXPECT_FALSE(sees(textKey("connect_timeout")));
    EXPECT_FALSE(sees<LayerLoginNewWeb>());
}

// While the app is in the background no frame takes the messages that arrive.
TEST_F(SessionTest, AFloodInTheBackgroundDropsTheLinkAndTheNextActionLogsInAgain) {
    playThroughLogin(*this);
    tap(kClosePage);
    AppDelegate& app = device().app();
    app.applicationDidEnterBackground();
    // The watch starts after the login, so the growth it measures is that of the flood and not of
    // loading the game.
    const hostile::AllocationWatch watch;
    const std::string noise(20'000, '?');
    const Packet unknown = Packet(MessageId{99, 99}).addBuffer(noise.data(), noise.size());
    // Pushing ends when the client drops the link. The cap of four times the queue's bound keeps a
    // client that never drops it from looping forever; the check after the loop then fails.
    for (std::size_t pushed = 0; g_pNetMsgHandler->isConnected() && pushed < 4 * LinkReader::kMaxQueuedBytes;
         pushed += noise.size()) {
        server().push(unknown);
    }
    EXPECT_FALSE(g_pNetMsgHandler->isConnected());
    // One full queue, with 16 MiB to spare for everything else allocated meanwhile.
    EXPECT_LT(watch.peakGrowth(), LinkReader::kMaxQueuedBytes + (16 << 20));

    app.applicationWillEnterForeground();
    step();
    server().forgetRequests();
    tap(kAlchemyButton);
    waitUntil([this] { return !sent(msg::AlchemyState).empty(); });
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
}

TEST_F(SessionTest, ALinkCutAtTheServerChoiceKeepsTheChoice) {
    openAccountDialog(*this);
    submitLogin(*this);
    tap(text("Storm Keep"));
    // The link goes after the choice but before the entry, so entering has to connect again and
    // still arrive at the chosen server, number 5.
    server().cutLink();
    enterChosenServer(*this);
    EXPECT_EQ(g_pGameInfo->enteredServerId, 5);
    EXPECT_EQ(sent(msg::EnterServer).size(), 1u);
}

TEST_F(SessionTest, AnotherAccountInheritsNothingOfTheFirst) {
    // The second account gets stars on map 1001 alone, so any on map 1002 after the switch would
    // be left from the first.
    server().editAccount("second", [](server::Account& account) { account.mapStars = {{1001, 3}}; });
    playThroughLogin(*this);
    tap(kClosePage);
    // Without stars on this map for the first account, the zero expected at the end would prove
    // nothing.
    ASSERT_GT(g_pMyInfo->GetStarByMapid(1002), 0);
    server().forgetRequests();

    // As if the first account had just come through the opening, which would keep the second out of the game.
    g_bNewUser = g_bTutorial = true;
    g_bSwitchAccount = true;
    playThroughLogin(*this, "second");
    // Both are awaited, as the stars and the guide's mask need not appear in the same frame.
    waitUntil([] { return g_pMyInfo->GetStarByMapid(1001) == 3 && guides().hasMask(); });
    EXPECT_EQ(g_pMyInfo->GetStarByMapid(1002), 0);
    // The requests were forgotten before the switch, so this one belongs to the second account's
    // login.
    EXPECT_EQ(sent(msg::FinishedGuides).size(), 1u);
}

}  // namespace
}  // namespace kavo::test
