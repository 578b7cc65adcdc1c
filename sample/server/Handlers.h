// Which function answers which request. Each feature has one file in handlers/, and nothing else needs to know of it:
//
//     namespace kavo::server {
//     namespace {
//
//     void onWish(Context& context, Packet& request) {
//         context.account.gold += request.readU8() * context.random.between(1, 6);
//         context.reply().writeU8(kGranted).writeU32(context.account.gold);
//     }
//
//     const Handlers kHandlers{{msg::Wish, onWish}};
//
// Handlers run on the server's thread, in the client's process: they must leave the client's globals alone (the
// models, `g_tables` and its look-ups, `rng`) and keep their state in the account.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/net/MessageIds.h"
#include "server/Context.h"

namespace kavo::server {

using Handler = void (*)(Context& context, Packet& request);

// The handler of a request that needs no answer.
void acceptSilently(Context& context, Packet& request);

class Handlers {
public:
    struct Route {
        MessageId id;
        Handler handler;
    };

    // Throws `std::logic_error` for an id that has a handler already.
    Handlers(std::initializer_list<Route> routes);

    // Null for an unknown request.
    static Handler find(MessageId id);
};

// Registers a function that pushes messages unasked: `const Pusher kBag{Pusher::kOnEntering, pushBag};`.
struct Pusher {
    // As a period: once, whenever a player has entered a game server, a re-login included.
    static constexpr std::int64_t kOnEntering = 0;

    Pusher(std::int64_t periodSeconds, void (*push)(Context&));

    static const std::vector<const Pusher*>& all();

    std::int64_t periodSeconds;
    void (*push)(Context&);
};

}  // namespace kavo::server
