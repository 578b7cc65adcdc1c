// The login state: shows the start screen, the account dialog and the server choice, refreshes the tables and enters
// the chosen server. The server's next message then picks the state that follows.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/login/TableRefresh.h"
#include "core/state/IState.h"
#include "ui/CNetMsgDelegate.h"

namespace kavo {

class CLayerLogin;
class CLayerLoginDlg;
class CLayerServerDlg;
class ILayer;

class CStateLogin : public IState, public CNetMsgDelegate {
public:
    // Null once the state has ended.
    static CStateLogin* of(const ILayer& screen);

    // The account dialog in place of the start screen, or the reverse.
    void ShowLoginLayer(bool show);
    // The server choice in place of the account dialog, or the reverse, which also disconnects.
    void ShowServerLayer(bool show);
    void EnbleBtnLogin(bool enabled);

    // Lets the store channel's SDK ask for the account.
    void startSdkLogin();
    void chooseServer(std::uint16_t serverId);

    void PaserMsg(Packet& packet) override;

private:
    void PreLoad() override;
    void Load() override;
    void MainStep(bool paused, float dt) override;

    void handle(Packet& packet);
    void onLogin(const LoginReply& reply);
    void onLoginAccepted(const LoginReply& reply);
    void refuseLogin(std::string_view tipKey);
    void onServerList(Packet& packet);
    void onTableVersions(const TableVersions& versions);
    void onTableChunk(Packet& packet);
    // Tells the player why, and leaves the server choice up for another try, which connects and logs in again.
    void abandonTables(std::string_view tipKey);
    void enterServer();
    void onRegistered(const RegisterReply& reply);

    // The scene's, from `Load` on.
    CLayerLogin* m_startScreen = nullptr;
    CLayerLoginDlg* m_loginDialog = nullptr;
    CLayerServerDlg* m_serverDialog = nullptr;

    TableRefresh m_tables;
    std::uint16_t m_chosenServerId = 0;
    // From the choice of a server until its tables are in: versions and chunks that come at any other time answer
    // nothing that was asked.
    bool m_awaitingTables = false;
    // Until the versions answer that choice. Each would ask for the tables again, and keep the wait alive.
    bool m_awaitingVersions = false;
    // Since the tables last came closer, while they are awaited.
    float m_silentSeconds = 0;
};

}  // namespace kavo
