// The spa.
#include "server/Handlers.h"

namespace kavo::server {
namespace {

void onState(Context& context, Packet&) {
    constexpr bool kBathed = false;
    constexpr std::uint8_t kLevel = 0;
    constexpr bool kOpen = false;
    context.reply() << kBathed << kLevel << kOpen;
}

const Handlers kHandlers{{msg::SpaState, onState}};

}  // namespace
}  // namespace kavo::server
