// The gold mine.
#include "server/Handlers.h"

namespace kavo::server {
namespace {

void onState(Context& context, Packet&) {
    constexpr std::uint8_t kLevel = 0;
    constexpr bool kCollected = true;
    constexpr std::uint32_t kSecondsLeft = 0;
    context.reply() << kLevel << kCollected << kSecondsLeft;
}

const Handlers kHandlers{{msg::MiningState, onState}};

}  // namespace
}  // namespace kavo::server
