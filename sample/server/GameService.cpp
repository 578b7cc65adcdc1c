/*
 * Serves the clients from one thread that polls the listener and the sessions' sockets and reads
 * one frame from each that is ready. A request is offered to the forced replies first, then to the
 * gateway, then to the feature handlers, and the first to take it ends the search. Between polls
 * the same thread makes periodic pushes, drops closed sessions and saves the accounts. Other
 * threads reach sessions and accounts through the public methods, which take `m_mutex`; the
 * private steps that handle a request expect their caller to hold it.
 */
#include "server/GameService.h"

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/Framing.h"
#include "server/Handlers.h"
#include "server/PracticeServer.h"

namespace kavo::server {
namespace {

// Saving after every request would cost more than answering it.
constexpr std::chrono::milliseconds kSaveInterval{1000};

// Returns the tables by value, so that the const `m_tables` can be filled in the initializer list.
GameTables loadTables(const std::string& folder) {
    GameTables tables;
    loadTablesFrom(folder, tables);
    return tables;
}

}  // namespace

// The order of the members in the class matters here: the tables come before the accounts, whose
// callback reads them, and the thread comes last, since `run` uses the other members as soon as it
// starts.
GameService::GameService(const ServerOptions& options)
    : m_initialKey(options.initialKey),
      m_tables(loadTables(options.tablesFolder)),
      m_accounts(
          options.accountsFile,
          [this, veteran = options.veteran] { return veteran ? veteranAccount(m_tables) : newAccount(m_tables); }),
      m_gateway(m_accounts, options.tablesFolder),
      m_dice(options.seed),
      m_thread(&GameService::run, this) {}

// The flag is set first, so that the thread ends its loop instead of serving on. It may still be
// handling a request, so it is joined before the accounts are touched without the lock.
GameService::~GameService() {
    m_stopping = true;
    m_listener.socket().Close();
    forEachSession(&Session::close);
    m_thread.join();
    m_accounts.saveChanges();
}

// Finds the session by the client's port and compares the counts crosswise: a client that has sent
// 7 frames and received 9 is level with a session that has received 7 and sent 9. `receiveFrom`
// holds the same lock until the replies are sent, so a half-answered request is not seen here.
bool GameService::isLevelWith(const CNetMsgHandler::Traffic& client) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_sessions, [&client](const Session& session) {
        return session.isOpen() && session.peerPort() == client.localPort && session.receivedCount() == client.sent &&
               session.sentCount() == client.received;
    });
}

void GameService::stepTimers() {
    const std::lock_guard lock(m_mutex);
    m_timersStepped = true;
    makePeriodicPushes();
}

// `edit` runs with the lock held, so it must not call a method of this class that locks, or it
// would wait for itself.
void GameService::editAccount(const std::string& name, const std::function<void(Account&)>& edit) {
    const std::lock_guard lock(m_mutex);
    edit(m_accounts.edit(name).account);
}

// Queues one set of replies for one future request with this id. Two calls answer the next two
// such requests, in the order of the calls.
void GameService::forceReply(MessageId request, std::vector<Packet> replies) {
    const std::lock_guard lock(m_mutex);
    m_forcedReplies[request].push_back(std::move(replies));
}

// The lock is held during the visits, so `visit` must not call back into a locking method. It may
// close a session but not remove it; `run` does that later.
void GameService::forEachSession(const std::function<void(Session&)>& visit) {
    const std::lock_guard lock(m_mutex);
    std::ranges::for_each(m_sessions, visit);
}

void GameService::run() {
    auto nextSave = std::chrono::steady_clock::now() + kSaveInterval;
    while (!m_stopping) {
        pollOnce();

        // Taken only after the poll, which can last a whole interval and would keep other threads
        // out.
        const std::lock_guard lock(m_mutex);
        if (!m_timersStepped) makePeriodicPushes();
        // Done here and not during `pollOnce`, which matches sessions to poll results by their
        // position in the list.
        m_sessions.remove_if([](const Session& session) { return !session.isOpen(); });
        if (const auto now = std::chrono::steady_clock::now(); now >= nextSave) {
            m_accounts.saveChanges();
            nextSave = now + kSaveInterval;
        }
    }
}

// Walks `m_sessions` without the lock, which is allowed because no other thread adds or removes
// sessions. The results are in list order, with the listener last.
void GameService::pollOnce() {
    std::vector<pollfd> watched;
    for (const Session& session : m_sessions) watched.push_back({session.socket().descriptor(), POLLIN, 0});
    watched.push_back({m_listener.socket().descriptor(), POLLIN, 0});
    // The time limit lets `run` notice `m_stopping`, due pushes and due saves even when no client
    // sends anything.
    if (poll(watched.data(), watched.size(), kSaveInterval.count()) <= 0) return;

    auto polled = watched.begin();
    for (Session& session : m_sessions) {
        // Errors and hang-ups count as well as data: the read then fails, and `receiveFrom` closes
        // the session.
        if (polled++->revents != 0) receiveFrom(session);
    }
    // Comes after the loop, since a new session at the end of the list would have no poll result
    // of its own.
    if (polled->revents != 0) acceptClient();
}

void GameService::acceptClient() {
    Listener::Peer peer = m_listener.accept();
    const std::lock_guard lock(m_mutex);
    if (peer.socket) m_sessions.emplace_back(std::move(peer), m_initialKey);
}

void GameService::receiveFrom(Session& session) {
    // Read without the lock, as a slow client can hold this up for seconds. Another thread may
    // close the session meanwhile, hence the second look at `isOpen` below.
    auto frame = receiveFrame(session.socket());

    const std::lock_guard lock(m_mutex);
    std::optional<Packet> request = frame && session.isOpen() ? session.decipher(std::move(*frame)) : std::nullopt;
    if (!request) return session.close();

    // The journal gets its own copy, made before a handler reads the fields.
    requests.add(*request);
    // Forced replies come first so that they can stand in for the gateway's too. The normal
    // handler is then skipped with its effects: a forced login reply does not log the session in.
    if (answerAsForced(session, request->id()) || answerAtGateway(session, *request) ||
        answerInGame(session, *request)) {
        return;
    }
    // Such a request was most likely sent as another, under the key of the pushed hello, and read under this one.
    if (session.pushedHello) {
        logLine("server: no handler takes request ", toString(request->id()), ", which came after a pushed hello");
        return;
    }
    logLine("server: no handler takes request ", toString(request->id()));
    unknownRequests.add(request->id());
}

bool GameService::answerAsForced(Session& session, MessageId request) {
    auto& waiting = m_forcedReplies[request];
    // Looks for a queued set, not for messages in it. An empty set therefore takes the request and
    // leaves it unanswered.
    if (waiting.empty()) return false;
    for (const Packet& reply : waiting.front()) session.send(reply);
    waiting.pop_front();
    return true;
}

bool GameService::answerAtGateway(Session& session, Packet& request) {
    const bool wasPlaying = session.stage == Session::Stage::Playing;
    if (!m_gateway.handle(session, request)) return false;
    // Goes on only if this very request brought the player into the game. Repeating it while
    // playing brings no second round of entering pushes.
    if (wasPlaying || session.stage != Session::Stage::Playing) return true;

    session.enteredAt = session.pushedUntil = wallclock::seconds();
    for (const Pusher* pusher : Pusher::all()) {
        if (pusher->periodSeconds == Pusher::kOnEntering) runFor(session, {}, pusher->push);
    }
    return true;
}

bool GameService::answerInGame(Session& session, Packet& request) {
    const Handler handler = Handlers::find(request.id());
    // A known request that comes before the player has entered is refused as well, and
    // `receiveFrom` then treats it like an unknown one.
    if (!handler || session.stage != Session::Stage::Playing) return false;

    runFor(session, request.id(), [&](Context& context) { handler(context, request); });
    if (request.wasShort()) logLine("server: request ", toString(request.id()), " was shorter than expected");
    return true;
}

void GameService::makePeriodicPushes() {
    const std::int64_t now = wallclock::seconds();
    for (Session& session : m_sessions) {
        if (session.stage != Session::Stage::Playing) continue;
        // `exchange` yields the time of the previous round while storing the new one, so both
        // spans count from the moment of entering.
        const std::int64_t playedBefore = std::exchange(session.pushedUntil, now) - session.enteredAt;
        const std::int64_t played = now - session.enteredAt;
        for (const Pusher* pusher : Pusher::all()) {
            const std::int64_t period = pusher->periodSeconds;
            // Pushes when a period boundary was crossed since the last round. With a period of 60,
            // going from 50 to 130 seconds changes the quotient from 0 to 2 and gives one push,
            // not two. The test for a positive period also keeps `kOnEntering` out of the
            // division.
            if (period > 0 && played / period > playedBefore / period) runFor(session, {}, pusher->push);
        }
    }
}

// For pushes `request` is empty, so their functions have no request to `reply` to and name the id
// through `Context::push`.
void GameService::runFor(Session& session, MessageId request, const std::function<void(Context&)>& action) {
    Context context{m_accounts.edit(session.accountName).account, m_tables, m_dice, wallclock::seconds(), request};
    action(context);
    for (const Packet& message : context.outbox) session.send(message);
}

}  // namespace kavo::server
