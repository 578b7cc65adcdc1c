// The road into the game: key agreement, registration, login, the choice of a server and the table download.
#pragma once

#include <string>

#include "core/net/Packet.h"

namespace kavo::server {

class AccountStore;
class Session;

class Gateway {
public:
    Gateway(AccountStore& accounts, std::string tablesFolder);

    // False when the request is not one of the gateway's, or the client has not logged in for it.
    bool handle(Session& session, Packet& request);

private:
    void onRegister(Session& session, Packet& request);
    void onLogin(Session& session, Packet& request);
    void onChooseServer(Session& session) const;
    void onRequestTable(Session& session, Packet& request) const;
    void onEnterServer(Session& session, Packet& request);

    AccountStore& m_accounts;
    std::string m_tablesFolder;
};

}  // namespace kavo::server
