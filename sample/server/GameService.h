// The TCP half of the practice server: one thread that accepts clients and routes their requests. Its public members
// are safe to use from any thread.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/data/tables/GameTables.h"
#include "core/net/CNetMsgHandler.h"
#include "server/AccountStore.h"
#include "server/Dice.h"
#include "server/Gateway.h"
#include "server/Journal.h"
#include "server/Listener.h"
#include "server/Session.h"

namespace kavo::server {

struct Context;
struct ServerOptions;

class GameService {
public:
    explicit GameService(const ServerOptions& options);
    ~GameService();

    std::uint16_t port() const { return m_listener.port(); }

    // Whether both ends of that client's connection have seen the same frames, and the server is done with them.
    bool isLevelWith(const CNetMsgHandler::Traffic& client) const;

    // Makes the periodic pushes that are due. From the first call on the server's own thread leaves them to the
    // caller, so that they fall on the same frame in every run.
    void stepTimers();

    void editAccount(const std::string& name, const std::function<void(Account&)>& edit);
    void forceReply(MessageId request, std::vector<Packet> replies);
    void forEachSession(const std::function<void(Session&)>& visit);

    Journal<Packet> requests;
    Journal<MessageId> unknownRequests;

private:
    void run();
    void pollOnce();
    void acceptClient();
    void receiveFrom(Session& session);
    bool answerAsForced(Session& session, MessageId request);
    bool answerAtGateway(Session& session, Packet& request);
    bool answerInGame(Session& session, Packet& request);
    void makePeriodicPushes();
    void runFor(Session& session, MessageId request, const std::function<void(Context&)>& action);

    const CipherKey m_initialKey;
    const GameTables m_tables;
    const Listener m_listener;
    std::atomic<bool> m_stopping = false;

    // Guards what follows, for the whole handling of a request. Only the server's thread adds and removes sessions.
    mutable std::mutex m_mutex;
    AccountStore m_accounts;
    Gateway m_gateway;
    Dice m_dice;
    std::list<Session> m_sessions;
    std::map<MessageId, std::deque<std::vector<Packet>>> m_forcedReplies;
    bool m_timersStepped = false;

    std::thread m_thread;
};

}  // namespace kavo::server
