// What the shell's events and the state manager's timers send to the server.
#include <gmock/gmock.h>

#include "PaySheet.h"
#include "core/AppDelegate.h"
#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "core/platform/AppShell.h"
#include "core/platform/NativeMethods.h"
#include "core/state/CStateMgr.h"
#include "server/Account.h"
#include "server/player/PendingPayments.h"
#include "shop/RechargeCache.h"
#include "support/SceneTest.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

class ShellMessagesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        logIn();
    }

    // Gives queued messages two frames to reach the server, then empties its log, so that the next
    // call returns just what was sent after this one.
    std::vector<MessageId> takeRequests() {
        step(2);
        std::vector<MessageId> ids;
        for (const Packet& request : server().requests()) ids.push_back(request.id());
        server().forgetRequests();
        return ids;
    }
};

TEST_F(ShellMessagesTest, OnlyTheMainStateCatchesUpAfterTheBackground) {
    const auto leaveAndReturn = [this] {
        device().app().applicationDidEnterBackground();
        device().app().applicationWillEnterForeground();
        return takeRequests();
    };
    EXPECT_THAT(leaveAndReturn(), ElementsAre(msg::Stamina, msg::MiningState));
    g_pStateMgr->request(StateId::Login);
    waitForState(StateId::Login);
    EXPECT_THAT(leaveAndReturn(), IsEmpty());
}

TEST_F(ShellMessagesTest, AFinishedShareIsReportedFromTheMainThread) {
    // The calls themselves send nothing; the messages leave with the frames that follow. Three
    // kinds of share lead to two messages.
    for (const int kind : {4, 5, 3}) appShell().androidShareWX("", kind);
    EXPECT_THAT(sent(msg::FirstShareDone), IsEmpty());
    EXPECT_THAT(takeRequests(), ElementsAre(msg::FirstShareDone, msg::ShareDone));
}

TEST_F(ShellMessagesTest, TheEndOfTheTimeSoulEventIsAskedForOnce) {
    // With 2 seconds left, the first 1.5 bring no request. The next 3 carry the countdown past
    // zero, and although it goes on below zero the request is sent once.
    g_pGameInfo->soulRewards = {{.secondsLeft = 2}};
    stepSeconds(1.5f);
    EXPECT_THAT(takeRequests(), IsEmpty());
    stepSeconds(3);
    EXPECT_THAT(takeRequests(), ElementsAre(msg::TimeSoulEnded));
}

TEST_F(ShellMessagesTest, APaymentReachesTheServerAndTheRechargeCache) {
    appShell().androidSdkShowPay(3);
    tap(text("Pay").in<desktop::PaySheet>());
    // A payment leaves its mark in two places, the client's cache file and the server's account,
    // and they are checked apart.
    EXPECT_TRUE(checkContentFromFile(rechargeCachePath(), kAccount));
    // editAccount serves here to look into the account; nothing is changed.
    server().editAccount(kAccount, [](server::Account& account) {
        EXPECT_THAT(account.features.get<server::PendingPayments>().rows, ElementsAre(3));
    });
}

TEST_F(ShellMessagesTest, TheShellGetsAtMost255BytesOfANameAndNoHalfCharacter) {
    const struct {
        std::string name, answer;
    } cases[] = {
        {std::string(255, 'a'), std::string(255, 'a')},
        {std::string(300, 'a'), std::string(255, 'a')},
        // 85 three-byte characters fill 255 bytes; the 86th goes whole.
        {repeat("\u9f8d", 86), repeat("\u9f8d", 85)},
        {"a" + repeat("\u9f8d", 85), "a" + repeat("\u9f8d", 84)},
    };
    // In the last case the name has 1 + 85 x 3 = 256 bytes, one too many. Cutting at 255 would
    // split the last character, so it is dropped whole and 253 bytes remain.
    for (const auto& [name, answer] : cases) {
        g_pMyInfo->name = name;
        EXPECT_EQ(native::getUserInfo(native::kUserName), answer) << name.size();
    }
}

TEST_F(ShellMessagesTest, AChangeOfNetworkLosesTheLink) {
    // Without a link to begin with, the check below would hold for no reason.
    ASSERT_TRUE(g_pNetMsgHandler->isConnected());
    native::networkChanged();
    EXPECT_FALSE(g_pNetMsgHandler->isConnected());
}

}  // namespace
}  // namespace kavo::test
