/*
 * Runs a test inside a nearly empty state, on top of what GameTest sets up. SetUp() installs a
 * state manager that makes the same bare state for every id and waits until the main state is
 * current, which scene() and deliver() rely on. For tests that need answers, logIn() loads the
 * tables, connects and enters the server, in that order.
 */
#include "support/SceneTest.h"

#include "core/data/CGameInfo.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/CNetMsgHandler.h"
#include "core/state/CStateMgr.h"
#include "server/Account.h"
#include "ui/CNetMsgDelegate.h"

namespace kavo::test {
namespace {

class BareState : public IState, public CNetMsgDelegate {
    void Load() override { createScene(); }
    void PaserMsg(Packet& packet) override { PaserSocket(packet); }
};

}  // namespace

void SceneTest::configure(desktop::Options& options) {
    options.veteran = true;
}

void SceneTest::SetUp() {
    GameTest::SetUp();
    g_pStateMgr = std::make_unique<CStateMgr>([](StateId, StateId) -> Ref<IState> { return makeRef<BareState>(); });
    g_pStateMgr->request(StateId::Main);
    waitForState(StateId::Main);
}

Scene& SceneTest::scene() const {
    return *g_pStateMgr->current()->scene();
}

void SceneTest::deliver(Packet message) {
    g_pStateMgr->PaserMsg(message.rewind());
}

void SceneTest::loadTables() {
    loadTablesFrom(KAVO_PACK_SERVER "/", g_tables);
}

void SceneTest::logIn() {
    loadTables();
    connect();
    g_pNetMsgHandler->SendMsg(Packet(msg::EnterServer).writeU16(kFirstServer));
    step(2);
    // Drops the requests of the login itself, so that a test finds only those it caused.
    server().forgetRequests();
}

void SceneTest::connect() {
    g_pGameInfo->account = kAccount;
    g_pGameInfo->password = "secret";
    g_pGameInfo->serverId = kFirstServer;
    g_pNetMsgHandler->clearHeld();
    g_pNetMsgHandler->Init(server::PracticeServer::kHost, server().gamePort(), false);
    waitUntil([this] { return !sent(msg::Login).empty(); });
}

server::Account SceneTest::account() {
    // Settling comes first, or the copy could miss changes from requests still under way.
    EXPECT_TRUE(server().settle(*g_pNetMsgHandler));
    server::Account copy;
    editAccount([&copy](server::Account& account) { copy = account; });
    return copy;
}

}  // namespace kavo::test
