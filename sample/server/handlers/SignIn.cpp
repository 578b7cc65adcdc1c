// The daily sign-in.
#include "server/Handlers.h"

namespace kavo::server {
namespace {

void onState(Context& context, Packet&) {
    constexpr std::uint32_t kSignedToday = 0;
    constexpr std::uint32_t kDaysSigned = 0;
    context.reply() << kSignedToday << kDaysSigned;
}

const Handlers kHandlers{{msg::SignInState, onState}};

}  // namespace
}  // namespace kavo::server
