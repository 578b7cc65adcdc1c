/*
 * Brings the game into its main state without the login screens, by preparing the server's
 * account, connecting and sending the entry requests directly.
 */
#include "support/MainTest.h"

#include "core/data/tables/GameTables.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/CStateMgr.h"
#include "opening/CLayerStartCGMgr.h"
#include "ui/Modal.h"

namespace kavo::test {

void EnterMainTest::SetUp() {
    GameTest::SetUp();
    // In place of the logo.
    g_pStateMgr->request(StateId::None);
    // Must come before enterAsNewcomer, which builds its account from these tables.
    loadTables();
}

void EnterMainTest::enterAsVeteran(const AccountEdit& edit) {
    if (edit) editAccount(edit);
    connect();
    g_pNetMsgHandler->SendMsg(Packet(msg::ChooseServer).writeU16(kFirstServer));
    g_pNetMsgHandler->SendMsg(Packet(msg::EnterServer).writeU16(kFirstServer));
    waitForState(StateId::Main);
    // The replies to the first screen's own requests.
    step(2);
    scene().removeChildByTag(kNoticePageModal.tag);
}

void EnterMainTest::enterAsNewcomer(const AccountEdit& edit) {
    constexpr std::uint32_t kFirstHero = 10009;
    // Replaces the whole account first; enterAsVeteran then applies the test's edit on top, so the
    // edit wins.
    editAccount([](server::Account& account) {
        account = server::newAccount(g_tables);
        server::equipNewcomer(account, g_tables, kFirstHero);
        account.name = "Wren";
        account.openingStep = kOpeningBattleDone;
    });
    enterAsVeteran(edit);
}

void EnterMainTest::tapBar(LayerTag entry) {
    waitUntil([] { return mainFrame() && frame().takesBarTaps(); });
    const Point center = frame().barButton(entry)->worldBox().center();
    // World boxes count y from the bottom and taps from the top, hence the flip.
    tap(Point(center.x, kDesignSize.height - center.y));
    step();
}

void MainTest::SetUp() {
    EnterMainTest::SetUp();
    enterAsVeteran([this](server::Account& account) { prepare(account); });
    // Settling first keeps late start-up requests from turning up in `sent` after the list is
    // cleared.
    EXPECT_TRUE(server().settle(*g_pNetMsgHandler));
    server().forgetRequests();
    forgetSounds();
}

}  // namespace kavo::test
