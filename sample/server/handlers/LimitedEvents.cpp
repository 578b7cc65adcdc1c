// The events that run for a limited time.
#include "server/Handlers.h"

namespace kavo::server {
namespace {

enum Result : std::uint8_t { kDone = 0, kNotRunning = 1 };

void onEventsOfKind(Context& context, Packet& request) {
    constexpr std::uint8_t kEvents = 0;
    context.reply() << kDone << request.readU32() << kEvents;
}

void answerNotRunning(Context& context, Packet&) {
    context.reply() << kNotRunning;
}

const Handlers kHandlers{
    {msg::LimitedEvents, onEventsOfKind},
    {msg::SpendingEvent, answerNotRunning},
    {msg::TimeSoulEvent, answerNotRunning},
};

}  // namespace
}  // namespace kavo::server
