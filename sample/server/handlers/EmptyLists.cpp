// The start-up requests for lists in which the practice server keeps nothing.
#include "server/Handlers.h"

namespace kavo::server {
namespace {

// The reply is all zeros: its counts, flags and totals, which take this many bytes.
template <std::size_t size>
void answerEmpty(Context& context, Packet&) {
    context.reply() << std::array<std::uint8_t, size>{};
}

const Handlers kHandlers{
    {msg::SignInTable, answerEmpty<4>},  // count
};

}  // namespace
}  // namespace kavo::server
