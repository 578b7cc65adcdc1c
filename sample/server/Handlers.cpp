/*
 * Holds the two lists that feature files fill while their static objects are constructed and that
 * the game service searches later.
 */
#include "server/Handlers.h"

#include <map>
#include <stdexcept>

namespace kavo::server {
namespace {

// A local static is created on first use, so it exists whichever feature file is initialized
// first.
std::map<MessageId, Handler>& registry() {
    static std::map<MessageId, Handler> handlers;
    return handlers;
}

std::vector<const Pusher*>& pushers() {
    static std::vector<const Pusher*> registered;
    return registered;
}

}  // namespace

void acceptSilently(Context&, Packet&) {}

Handlers::Handlers(std::initializer_list<Route> routes) {
    for (const auto& [id, handler] : routes) {
        // `emplace` leaves an existing entry alone and reports false.
        if (!registry().emplace(id, handler).second) throw std::logic_error("two handlers for " + toString(id));
    }
}

Handler Handlers::find(MessageId id) {
    const auto found = registry().find(id);
    return found == registry().end() ? nullptr : found->second;
}

Pusher::Pusher(std::int64_t periodSeconds, void (*push)(Context&)) : periodSeconds(periodSeconds), push(push) {
    // The list keeps the address, so a pusher must stay in place as long as the list is used.
    pushers().push_back(this);
}

const std::vector<const Pusher*>& Pusher::all() {
    return pushers();
}

}  // namespace kavo::server
