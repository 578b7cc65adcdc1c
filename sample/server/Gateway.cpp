/*
 * Takes a session through its stages: anonymous, logged in, server chosen, playing. `handle` picks
 * the function by message id, and each function answers through the session at once. What later
 * requests depend on is kept in the session's stage and account name, while the account store
 * holds what outlasts the connection. Reaching the playing stage is also the sign for the game
 * service to make its entering pushes.
 */
#include "server/Gateway.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/TableFiles.h"
#include "core/net/MessageIds.h"
#include "files/Files.h"
#include "server/AccountStore.h"
#include "server/Session.h"

namespace kavo::server {
namespace {

// The values of these enums are sent to the client as single bytes, so changing a number changes
// the protocol.
enum LoginResult { kLoginAccepted = 0, kWrongPassword = 1 };
enum RegisterResult { kRegistered = 0, kNameTaken = 1, kBadNameOrPassword = 2 };
enum EnterResult { kEntered = 0, kNoSuchServer = 1 };
// The marks combine as bits: 3 is 1 for new plus 2 for hot.
enum ServerMark { kUnmarked = 0, kNew = 1, kHot = 2, kNewAndHot = 3 };

struct GameServer {
    std::uint16_t id;
    const char* name;
    ServerMark mark;
};

// They all lead to the same world.
constexpr GameServer kGameServers[] = {
    {1, "Dragon Vale", kNewAndHot}, {2, "Ember Coast", kHot},     {3, "Frost Peak", kNew},
    {4, "Moon Harbour", kUnmarked}, {5, "Storm Keep", kUnmarked},
};

constexpr std::size_t kChunkSize = 10240;
// The sequence number is one byte, and 0 is taken by the message with the size. That leaves 1 to
// 255, so a table can have at most 255 * 10240 = 2611200 bytes.
constexpr std::size_t kMaxChunks = 255;

// Null for an id that is not in the list, such as the 0 that `onLogin` sends when there is no last
// server.
const GameServer* findGameServer(std::uint16_t id) {
    const auto* found = std::ranges::find(kGameServers, id, &GameServer::id);
    return found == std::end(kGameServers) ? nullptr : found;
}

void onHello(Session& session) {
    std::array<std::uint8_t, 256> noise{};
    if (RAND_bytes(noise.data(), noise.size()) != 1) return session.close();
    // The hello goes out before the key is changed, so that it still belongs to the old key. The
    // client has to pick the same bytes from the noise to arrive at the new one.
    session.send(Packet(msg::Hello) << noise);
    // Every 32nd byte, starting with number 5.
    session.setKey({noise[5], noise[37], noise[69], noise[101], noise[133], noise[165], noise[197], noise[229]});
}

void onServerList(Session& session) {
    session.send(
        Packet(msg::ServerList).writeList<std::uint16_t>(kGameServers, [](Packet& list, const GameServer& server) {
            list.writeU16(server.id).writeString(server.name).writeU8(server.mark);
        }));
}

}  // namespace

Gateway::Gateway(AccountStore& accounts, std::string tablesFolder)
    : m_accounts(accounts), m_tablesFolder(files::withSlash(std::move(tablesFolder))) {}

bool Gateway::handle(Session& session, Packet& request) {
    switch (request.id()) {
        case msg::Hello: onHello(session); return true;
        case msg::Register: onRegister(session, request); return true;
        case msg::Login: onLogin(session, request); return true;
    }
    // The three requests above work without a login; those below need one. False lets the caller
    // look further.
    if (session.stage == Session::Stage::Anonymous) return false;
    switch (request.id()) {
        case msg::ServerList: onServerList(session); return true;
        case msg::ChooseServer: onChooseServer(session); return true;
        case msg::RequestTable: onRequestTable(session, request); return true;
        case msg::EnterServer: onEnterServer(session, request); return true;
    }
    return false;
}

// Registering does not log the player in: the stage stays as it was, and a login has to follow.
void Gateway::onRegister(Session& session, Packet& request) {
    const std::string name = request.readString();
    const std::string password = request.readString();
    Packet reply(msg::Register);
    if (name.empty() || password.empty()) {
        reply.writeU8(kBadNameOrPassword);
    } else if (!m_accounts.claim(name, password)) {
        reply.writeU8(kNameTaken);
    } else {
        reply.writeU8(kRegistered) << name << password;
    }
    session.send(reply);
}

void Gateway::onLogin(Session& session, Packet& request) {
    const std::string name = request.readString();
    const std::string password = request.readString();
    if (name.empty() || password.empty() || !m_accounts.logIn(name, password)) {
        // A failed attempt also ends an earlier login on this connection, so the requests that
        // need one are refused from here on.
        session.stage = Session::Stage::Anonymous;
        session.send(Packet(msg::Login).writeU8(kWrongPassword));
        return;
    }
    // This applies to a player in the game as well, who must enter a server again before game
    // requests are answered.
    session.stage = Session::Stage::LoggedIn;
    session.accountName = name;
    const GameServer* last = findGameServer(m_accounts.edit(name).lastServer);
    session.send(
        Packet(msg::Login).writeU8(kLoginAccepted).writeU16(last ? last->id : 0).writeString(last ? last->name : ""));
}

// Leaves the choice in the request unread. The server is recorded in `onEnterServer`, which gets
// its id again.
void Gateway::onChooseServer(Session& session) const {
    session.stage = Session::Stage::ServerChosen;
    Packet versions(msg::TableVersions);
    for (const TableFile& table : kTableFiles) {
        // A missing file is treated as empty and still gets its number, so the versions stay in
        // step with the order of `kTableFiles`.
        versions.writeU32(PackedFile::versionOf(files::read(m_tablesFolder + table.name).value_or("")));
    }
    session.send(versions);
}

void Gateway::onRequestTable(Session& session, Packet& request) const {
    const std::uint8_t slot = request.readU8();
    // The slot comes from the client, so it is checked before it is used as an index.
    const auto file = slot < kTableCount ? files::read(m_tablesFolder + kTableFiles[slot].name) : std::nullopt;
    if (!file || file->size() > kMaxChunks * kChunkSize) {
        logLine("server: table ", slot, " is missing or too large to send");
        return;
    }
    const auto chunk = [slot](std::size_t sequence) { return Packet(msg::TableChunk).writeU8(slot).writeU8(sequence); };
    // Message 0 carries just the size, which tells the client how much will follow. For an empty
    // file it is the only one.
    session.send(chunk(0).writeU32(file->size()));
    for (std::size_t sent = 0; sent < file->size(); sent += kChunkSize) {
        const std::string_view bytes = std::string_view(*file).substr(sent, kChunkSize);
        // The offset gives the number: a file of 25000 bytes goes out as 1 and 2 with 10240 bytes
        // each, then 3 from offset 20480 with the last 4520.
        session.send(chunk(1 + sent / kChunkSize).addBuffer(bytes.data(), bytes.size()));
    }
}

void Gateway::onEnterServer(Session& session, Packet& request) {
    const std::uint16_t serverId = request.readU16();
    // An unknown server leaves the stage alone, so the client can try another.
    if (!findGameServer(serverId)) {
        session.send(Packet(msg::EnterServer).writeU8(kNoSuchServer));
        return;
    }
    AccountStore::Entry& entry = m_accounts.edit(session.accountName);
    entry.lastServer = serverId;
    // Sent before the opening step, and before the entering pushes, which the service makes after
    // `handle` has returned.
    session.send(Packet(msg::EnterServer).writeU8(kEntered).writeU16(serverId));

    // The step makes the client change its state. One that logs in again after a lost link chooses no server, and
    // must stay where it is, which may be the middle of a battle.
    if (std::exchange(session.stage, Session::Stage::Playing) == Session::Stage::ServerChosen) {
        session.send(Packet(msg::OpeningStep).writeU8(entry.account.openingStep));
    }
}

}  // namespace kavo::server
