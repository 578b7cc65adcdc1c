#include "core/login/CStateLogin.h"

#include "core/CSingleton.h"
#include "core/data/CBag.h"
#include "core/data/CMyInfo.h"
#include "core/login/CLayerLogin.h"
#include "core/login/CLayerLoginDlg.h"
#include "core/login/CLayerServerDlg.h"
#include "core/login/LayerLoginWeihuWeb.h"
#include "core/login/SavedAccount.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/Requests.h"
#include "core/platform/AppShell.h"
#include "core/platform/ShellValues.h"
#include "opening/CLayerStartCGMgr.h"
#include "scene/Scene.h"
#include "ui/circlescene.h"
#include "ui/guide/CLeadMgr.h"
#include "world/mushroom/CMushroomMgr.h"

namespace kavo {
namespace {

// The tables may take any time on a slow line.
constexpr float kTableWaitSeconds = 10000;
// But not without a word: each of their chunks comes within seconds of the one before. Nothing else would notice that
// a link which stays open has gone dead, since nothing is sent while the tables come, and pushes of other things do
// not show that the tables are on their way.
constexpr float kTableSilenceSeconds = 20;

void onServerEntered(Packet& packet) {
    const std::uint8_t result = packet.readU8();
    const auto serverId = packet.read<std::uint16_t>();
    if (result != 0 || packet.wasShort()) return;
    g_pGameInfo->enteredServerId = serverId;
    circlescene::hidecircle();

    g_pMyInfo->achievements.clear();
    g_pMyInfo->achievementReady = false;
    g_pMyInfo->achievementPoints = 0;
    // These ask for their data only when they are made, and would go on with another account's.
    CSingleton<CLeadMgr>::destroy();
    CSingleton<CBag>::destroy();
    CSingleton<CMushroomMgr>::destroy();
}

}  // namespace

CStateLogin* CStateLogin::of(const ILayer& screen) {
    return dynamic_cast<CStateLogin*>(screen.m_pOwnerState.get());
}

void CStateLogin::PreLoad() {
    g_pMyInfo->forgetProgress();
    forgetOpening();
}

void CStateLogin::Load() {
    Scene& scene = createScene();
    m_startScreen = scene.addChild(CLayerLogin::create());
    m_loginDialog = scene.addChild(CLayerLoginDlg::create());
    m_serverDialog = scene.addChild(CLayerServerDlg::create());
    m_startScreen->m_pOwnerState = m_loginDialog->m_pOwnerState = m_serverDialog->m_pOwnerState = this;
}

void CStateLogin::ShowLoginLayer(bool show) {
    m_loginDialog->ShowLayerDlg(show);
    m_startScreen->ShowLayerLogin(!show);
}

void CStateLogin::ShowServerLayer(bool show) {
    // The shell may ask for another account before the screens are there.
    if (!scene()) return;
    m_serverDialog->ShowLayerDlg(show);
    m_loginDialog->ShowLayerDlg(!show);
    if (!show) g_pNetMsgHandler->disconnect();
    if (g_isUseSDKLoginView) EnbleBtnLogin(!show);
}

void CStateLogin::EnbleBtnLogin(bool enabled) {
    m_startScreen->EnbleBtnLogin(enabled);
}

void CStateLogin::startSdkLogin() {
    m_loginDialog->httpDownGatWayList();
    appShell().androidSdkLogin();
}

void CStateLogin::chooseServer(std::uint16_t serverId) {
    m_chosenServerId = serverId;
    m_awaitingTables = true;
    m_awaitingVersions = true;
    m_silentSeconds = 0;
    sendWithCircle(chooseServerRequest(serverId), kTableWaitSeconds);
}

void CStateLogin::PaserMsg(Packet& packet) {
    if (scene()) handle(packet);
    PaserSocket(packet);
}

void CStateLogin::MainStep(bool paused, float dt) {
    if (!m_awaitingTables) return;
    if (!paused) m_silentSeconds += dt;
    // A link that is gone sends nothing more, so the wait would last as long as its busy circle.
    if (!g_pNetMsgHandler->isConnected() || m_silentSeconds > kTableSilenceSeconds) abandonTables("connect_timeout");
}

// A reply cut short changes nothing: read as zeros, it would pass for a success.
void CStateLogin::handle(Packet& packet) {
    switch (packet.id()) {
        case msg::Login:
            if (const LoginReply reply = readLoginReply(packet); !packet.wasShort()) onLogin(reply);
            break;
        case msg::ServerList: onServerList(packet); break;
        case msg::TableVersions:
            if (const auto versions = packet.read<TableVersions>();
                m_awaitingTables && m_awaitingVersions && !packet.wasShort())
                onTableVersions(versions);
            break;
        case msg::TableChunk:
            // Until the versions have come no table has been asked for, and the count of those awaited is not yet
            // this wait's.
            if (m_awaitingTables && !m_awaitingVersions) onTableChunk(packet);
            break;
        case msg::EnterServer: onServerEntered(packet); break;
        case msg::Register:
            if (const RegisterReply reply = readRegisterReply(packet); !packet.wasShort()) onRegistered(reply);
            break;
    }
}

void CStateLogin::onLogin(const LoginReply& reply) {
    switch (reply.result) {
        case LoginResult::Accepted:
        case LoginResult::AlsoAccepted: onLoginAccepted(reply); break;
        case LoginResult::WrongPassword: refuseLogin("wrong_pass"); break;
        case LoginResult::WrongVersion: refuseLogin("wrong_ver"); break;
        case LoginResult::NoServerOpen:
            refuseLogin("no_server");
            LayerLoginWeihuWeb::OpenWebWeihuNew();
            break;
    }
}

void CStateLogin::refuseLogin(std::string_view tipKey) {
    // Its link ends, and with it a wait for tables, whose tip would hide this one.
    m_awaitingTables = false;
    circlescene::hidecircle();
    showTip(tipKey);
    g_pNetMsgHandler->disconnect();
}

void CStateLogin::onLoginAccepted(const LoginReply& reply) {
    CGameInfo& login = *g_pGameInfo;
    if (login.loginKind == LoginKind::Typed) saveAccount({login.account, login.password}, login.saveAccount);
    login.serverId = reply.lastServerId;
    login.lastServerName = reply.lastServerName;
    sendRequest(msg::ServerList);
}

void CStateLogin::onServerList(Packet& packet) {
    std::vector<CGameInfo::GSstruct> servers = readServerList(packet);
    if (packet.wasShort() && servers.empty()) return;
    circlescene::hidecircle();
    g_pGameInfo->cleanGSList();
    for (auto& server : servers) g_pGameInfo->insertGSinfo(server.id, std::move(server.name), server.state);
    ShowServerLayer(true);
    m_serverDialog->SetServerCheck();
}

void CStateLogin::onTableVersions(const TableVersions& versions) {
    m_awaitingVersions = false;
    m_silentSeconds = 0;
    for (const std::size_t slot : m_tables.compare(versions)) {
        g_pNetMsgHandler->SendMsg(tableRequest(slot, m_chosenServerId));
    }
    if (m_tables.isDone()) {
        enterServer();
    } else {
        circlescene::showcircle(kTableWaitSeconds);
    }
}

void CStateLogin::onTableChunk(Packet& packet) {
    const DownFilePro::Result result = m_tables.takeChunk(packet);
    // A server that starts its tables again and again would otherwise hold the wait for as long as its circle.
    if (m_tables.cameCloser()) m_silentSeconds = 0;
    switch (result) {
        case DownFilePro::Result::NoSpace: abandonTables("table_not_saved"); break;
        case DownFilePro::Result::Failed: abandonTables("folder_unwritable"); break;
        case DownFilePro::Result::Refused: abandonTables("table_refused"); break;
        case DownFilePro::Result::Complete:
            if (m_tables.isDone()) enterServer();
            break;
        case DownFilePro::Result::Started:
        case DownFilePro::Result::MoreToCome:
        case DownFilePro::Result::NotOpen:
        case DownFilePro::Result::OutOfSequence: break;
    }
}

void CStateLogin::abandonTables(std::string_view tipKey) {
    m_awaitingTables = false;
    circlescene::hidecircle();
    showTip(tipKey);
    g_pNetMsgHandler->markLinkLost();
}

void CStateLogin::enterServer() {
    m_awaitingTables = false;
    g_pNetMsgHandler->SendMsg(enterServerRequest(m_chosenServerId));
    circlescene::hidecircle();
}

void CStateLogin::onRegistered(const RegisterReply& reply) {
    if (reply.result == RegisterResult::Registered) m_loginDialog->fillBoxes(reply.credentials);
}

}  // namespace kavo
