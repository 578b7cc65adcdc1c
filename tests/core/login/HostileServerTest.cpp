// Every message id, with payloads that no honest server would send, while the login screens are up: the account
// dialog, the registration and the server list. A player must then still get into the game by touches.
#include <array>

#include "core/data/CGameInfo.h"
#include "core/login/CLayerServerDlg.h"
#include "core/login/LayerRegisterNor.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "scene/Scene.h"
#include "support/HostileServer.h"
#include "support/LoginSteps.h"
#include "support/LongRun.h"
#include "ui/overlays/BusyCircle.h"
#include "widgets/EditBox.h"

namespace kavo::test {
namespace {

using hostile::AllocationWatch;

const Query kLoginButton = button("login/door_start.png");

// Where the burst meets the login state.
enum class LoginScreen { Account, Registration, ServerList };

class HostileServerTest : public GameTest {
protected:
    void configure(desktop::Options& options) override { options.veteran = true; }

    // Brings up the screen with a link to the server under it. The account dialog and the registration have a link
    // only while their request is out, so the server leaves that request unanswered.
    void openWithLink(LoginScreen screen) {
        openAccountDialog(*this);
        switch (screen) {
            case LoginScreen::Account:
                server().ignoreNext(msg::Login);
                submitLogin(*this);
                break;
            case LoginScreen::Registration:
                // A player who logged in and came back to register another account: should the burst leave the
                // link unreadable, the game logs in again with the first account.
                submitLogin(*this);
                tap(button("etc/main_back.png").in<CLayerServerDlg>());
                tap(button("login/door_zhuce1.png"));
                server().ignoreNext(msg::Register);
                type(ofClass<EditBox>().in<LayerRegisterNor>().nth(0), "Wren");
                type(ofClass<EditBox>().in<LayerRegisterNor>().nth(1), "feather");
                type(ofClass<EditBox>().in<LayerRegisterNor>().nth(2), "feather");
                tap(button("login/door_ok.png"));
                break;
            case LoginScreen::ServerList:
                submitLogin(*this);
                waitFor(button("login/login_confirm.png"));
                break;
        }
        waitUntil([] { return g_pNetMsgHandler->isConnected(); });
    }

    void survive(const std::vector<hostile::Payload>& payloads) {
        std::vector<Ref<Node>> before = scene().getChildren();
        const std::vector<Ref<Node>> dialogs = hostile::dialogsIn(scene());
        before.insert(before.end(), dialogs.begin(), dialogs.end());
        const AllocationWatch watch;
        const hostile::Burst burst = hostile::pushEach(*this, hostile::allMessageIds(), payloads);
        ASSERT_FALSE(HasFailure());
        // Until a server is entered, the practice server takes no request of the game's own; the burst tells the
        // game of things that make it ask for some.
        for (const MessageId id : server().unknownRequests()) expectUnknownRequest(id);
        EXPECT_LT(watch.largestBlock(), AllocationWatch::kLargestSensibleBlock);
        EXPECT_LT(watch.growth(), std::ptrdiff_t{64} << 20);
        // The tips, prompts and busy circle that a player would close or wait out.
        hostile::closeWhatOpened(scene(), before);
        BusyCircle::close();
        step();
    }

    // From whatever login screen is up, by touches, into the main state.
    void logInByTouches() {
        // A login after a new link brings up the server list a few frames on.
        stepSeconds(1);
        // The server list may have come up over the registration, which shows again once the list is left.
        if (sees<CLayerServerDlg>()) tap(button("etc/main_back.png").in<CLayerServerDlg>());
        if (sees<LayerRegisterNor>()) tap(button("login/door_back.png"));
        if (!sees(kLoginButton)) openAccountDialog(*this);
        submitLogin(*this);
        enterChosenServer(*this);
        waitForState(StateId::Main);
    }

    Scene& scene() { return *g_pStateMgr->current()->scene(); }
};

// Replies cut short, or that answer no request, while the account dialog waits for its login.
TEST_F(HostileServerTest, ShortOrUnaskedRepliesChangeNothing) {
    openWithLink(LoginScreen::Account);
    waitUntil([this] { return !sent(msg::Login).empty(); });
    BusyCircle::close();
    server().forgetRequests();
    const std::vector<Packet> replies = {
        Packet(msg::Login),
        Packet(msg::Login).writeU8(0).writeU8(1),
        Packet(msg::ServerList),
        Packet(msg::Register),
        Packet(msg::Register).writeU8(0).writeU8(3).writeU8(0),
        Packet(msg::EnterServer),
        Packet(msg::TableVersions).writeU32(7),
    };
    for (const Packet& reply : replies) {
        SCOPED_TRACE(toString(reply.id()));
        push(reply);
        step();
        EXPECT_TRUE(sees(kLoginButton));
        EXPECT_FALSE(sees<CLayerServerDlg>());
        EXPECT_EQ(find<EditBox>(ofClass<EditBox>().nth(0))->getText(), kPlayerAccount);
        EXPECT_EQ(find<EditBox>(ofClass<EditBox>().nth(1))->getText(), kPlayerPassword);
        EXPECT_EQ(BusyCircle::current(), nullptr);
        EXPECT_EQ(g_pGameInfo->enteredServerId, 0);
        EXPECT_TRUE(server().requests().empty()) << toString(server().requests().front().id());
    }
    logInByTouches();
}

// A server list that comes while the registration is open hides it with the account dialog; the hidden registration
// must not keep the list's touches.
TEST_F(HostileServerTest, TheServerListOverTheRegistrationTakesTouches) {
    openWithLink(LoginScreen::Registration);
    push(Packet(msg::ServerList).writeU16(1).writeU16(1).writeString("Realm 1").writeU8(0));
    waitFor(text("Realm 1"));
    tap(button("etc/main_back.png").in<CLayerServerDlg>());
    EXPECT_FALSE(sees<CLayerServerDlg>());
    tap(button("login/door_back.png"));
    logInByTouches();
}

class HostileLoginTest : public HostileServerTest, public testing::WithParamInterface<LoginScreen> {};

TEST_P(HostileLoginTest, ALoginScreenSurvivesEveryMessage) {
    openWithLink(GetParam());
    const int rounds = isLongRun() ? 10 : 1;
    for (int round = 0; round < rounds; ++round) {
        const std::uint32_t seed = 3000U + 16U * static_cast<std::uint32_t>(round);
        survive(isLongRun() ? hostile::manyPayloads(seed, 4) : hostile::payloads(seed));
        if (HasFatalFailure()) return;
        ASSERT_EQ(g_pStateMgr->currentId(), StateId::Login);
    }
    logInByTouches();
    // Such as pictures for a VIP level of 255.
    assets::forgetMissing();
}

std::string nameOf(const testing::TestParamInfo<LoginScreen>& info) {
    static constexpr std::array kNames = {"Account", "Registration", "ServerList"};
    return kNames.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(, HostileLoginTest,
                         testing::Values(LoginScreen::Account, LoginScreen::Registration, LoginScreen::ServerList),
                         nameOf);

}  // namespace
}  // namespace kavo::test
