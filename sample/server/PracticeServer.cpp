/*
 * Joins the game service and the web site into one server and passes calls on to them. The service
 * locks its own state, so this layer has no lock. `settle` lets the client's thread wait until
 * both sides have caught up, while other methods force replies, push messages or cut links and
 * read back what was requested.
 */
#include "server/PracticeServer.h"

#include <chrono>
#include <thread>
#include <utility>

#include "core/net/CHttpMgr.h"
#include "core/net/MessageIds.h"
#include "server/GameService.h"
#include "server/WebSite.h"

namespace kavo::server {
namespace {

constexpr std::chrono::seconds kSettleLimit{30};
constexpr std::chrono::microseconds kSettlePause{100};

}  // namespace

// The web site is given the game's port, so the game service has to be running first.
PracticeServer::PracticeServer(const ServerOptions& options)
    : m_game(std::make_unique<GameService>(options)),
      m_web(std::make_unique<WebSite>(m_game->port(), options.updateFolder)) {}

// Defined here, where both owned types are complete, as deleting them requires.
PracticeServer::~PracticeServer() = default;

std::uint16_t PracticeServer::gamePort() const {
    return m_game->port();
}

std::string PracticeServer::webHost() const {
    return m_web->host();
}

std::string PracticeServer::gatewayListUrl() const {
    return webHost() + WebSite::kGatewayListPath;
}

std::string PracticeServer::updateBaseUrl() const {
    return webHost() + WebSite::kUpdatePath;
}

// False when the two sides have not caught up within `kSettleLimit`. The timers are stepped first,
// so that the pushes they cause are in the counts being waited for.
bool PracticeServer::settle(const CNetMsgHandler& client) const {
    m_game->stepTimers();

    // The client sends only on the thread that waits here, and the server counts a request and its replies in one
    // step; so once the counts agree, nothing is on its way and nothing more will come.
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        const CNetMsgHandler::Traffic traffic = client.traffic();
        // Without a connection there are no frames to compare, and just the HTTP requests are
        // waited for.
        if ((!traffic.connected || m_game->isLevelWith(traffic)) && CHttpMgr::getInstance()->isIdle()) return true;
        std::this_thread::sleep_for(kSettlePause);
    }
    return false;
}

void PracticeServer::editAccount(const std::string& name, const std::function<void(Account&)>& edit) {
    m_game->editAccount(name, edit);
}

void PracticeServer::forceReply(Packet reply) {
    // Read before the call, since `reply` is moved from in the other argument.
    const MessageId request = reply.id();
    forceReply(request, {std::move(reply)});
}

void PracticeServer::forceReply(MessageId request, std::vector<Packet> replies) {
    m_game->forceReply(request, std::move(replies));
}

void PracticeServer::push(const Packet& message) {
    m_game->forEachSession([&message](Session& session) {
        // Marked before sending, so that `receiveFrom` can already tell why a request is
        // unreadable. The server keeps its old key here, unlike when it answers a client's hello.
        if (message.id() == msg::Hello) session.pushedHello = true;
        session.send(message);
    });
}

void PracticeServer::cutLink(Cut how) {
    m_game->forEachSession([how](Session& session) {
        if (how == Cut::Reset) return session.reset();
        // The header announces a body of four bytes that is never sent, so the client is left
        // waiting inside a frame when the link closes.
        if (how == Cut::MidFrame) session.sendPart(Packet(msg::Hello).writeU32(0), Packet::kHeaderSize);
        session.close();
    });
}

std::vector<Packet> PracticeServer::requests() const {
    return m_game->requests.events();
}

// Filters a copy; the journal keeps its events. It is bounded, so the oldest requests may be gone
// after a long run.
std::vector<Packet> PracticeServer::requests(MessageId id) const {
    std::vector<Packet> matching = requests();
    std::erase_if(matching, [id](const Packet& request) { return request.id() != id; });
    return matching;
}

std::vector<MessageId> PracticeServer::unknownRequests() const {
    return m_game->unknownRequests.events();
}

std::vector<std::string> PracticeServer::webRequests() const {
    return m_web->requestedPaths.events();
}

// Leaves the list of unknown requests as it is, so those can still be checked afterwards.
void PracticeServer::forgetRequests() {
    m_game->requests.clear();
    m_web->requestedPaths.clear();
}

}  // namespace kavo::server
