// A game server on the loopback interface, running on threads of its own: the real protocol over TCP, and the gateway
// list, notice pages and update files over HTTP. Its hooks let a test steer and watch it from the client's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/net/Packet.h"

namespace kavo {
class CNetMsgHandler;
}

namespace kavo::server {

struct Account;
class GameService;
class WebSite;

struct ServerOptions {
    // Holds the table files: the pack's "server" folder.
    std::string tablesFolder;
    // Where the accounts are kept between runs. Empty: they are not.
    std::string accountsFile;
    // Served under `updateBaseUrl`. Empty: there are no update files.
    std::string updateFolder;
    // Whether new accounts start far into the game.
    bool veteran = false;
    std::uint32_t seed = 1;
    CipherKey initialKey = kDefaultInitialKey;
};

class PracticeServer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    // How `cutLink` ends a connection: in order, with a reset, or after the first bytes of a frame.
    enum class Cut { Close, Reset, MidFrame };

    // Listens on free ports from now until it is destroyed. Throws `std::runtime_error` when it cannot.
    explicit PracticeServer(const ServerOptions& options);
    ~PracticeServer();

    std::uint16_t gamePort() const;
    // "http://127.0.0.1:PORT", the host of the notice pages.
    std::string webHost() const;
    std::string gatewayListUrl() const;
    std::string updateBaseUrl() const;

    // Blocks until the server has handled all that `client` sent, all that the server sent is in the client's queue
    // (or the client has noticed that the link is cut), and no download is under way. Call it on the client's main
    // thread. False when that takes so long that something must be stuck.
    bool settle(const CNetMsgHandler& client) const;

    // Reads or changes an account between two requests. One that does not exist yet is made, and takes the password
    // of its first login. The client is not told of changes.
    void editAccount(const std::string& name, const std::function<void(Account&)>& edit);

    // The next request with the reply's id gets this reply and has no other effect. Several queue up.
    void forceReply(Packet reply);
    // The next request with this id gets these messages instead.
    void forceReply(MessageId request, std::vector<Packet> replies);
    void ignoreNext(MessageId request) { forceReply(request, {}); }
    // Sends a message to every connected client.
    void push(const Packet& message);
    void cutLink(Cut how = Cut::Close);

    // What clients have sent, oldest first, each with the cursor at its payload and without its send counter. Only
    // the last few thousand are kept.
    std::vector<Packet> requests() const;
    std::vector<Packet> requests(MessageId id) const;
    // The requests that no handler took, since the start: forgetting the requests keeps these. Those on a link that
    // was pushed a hello are left out, since the client then speaks under a key that the server does not hold.
    std::vector<MessageId> unknownRequests() const;
    // The paths asked for over HTTP.
    std::vector<std::string> webRequests() const;
    void forgetRequests();

private:
    std::unique_ptr<GameService> m_game;
    std::unique_ptr<WebSite> m_web;
};

}  // namespace kavo::server
