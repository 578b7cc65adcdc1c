// What a handler works with while it answers one request of a player who has entered the game.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "core/net/Packet.h"
#include "server/Dice.h"

namespace kavo {
struct GameTables;
}

namespace kavo::server {

struct Account;

struct Context {
    // Changes are kept.
    Account& account;
    const GameTables& tables;
    Dice& random;
    // Unix time.
    std::int64_t now;
    MessageId requestId;
    // Sent in order once the handler has returned.
    std::deque<Packet> outbox;

    // Each starts a message and returns it for its fields to be written. A reply has the id of the request.
    Packet& reply() { return push(requestId); }
    Packet& push(MessageId id) { return outbox.emplace_back(id); }
};

}  // namespace kavo::server
