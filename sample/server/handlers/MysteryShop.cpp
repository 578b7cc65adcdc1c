// The mystery shop, whose offers rotate every two hours.
#include "server/Handlers.h"

namespace kavo::server {
namespace {

constexpr std::uint8_t kDone = 0;
constexpr std::int64_t kRotationSeconds = 2 * 60 * 60;

void onOffers(Context& context, Packet&) {
    constexpr std::uint8_t kOffers = 0;
    context.reply().writeU8(kDone).writeU32(kRotationSeconds - context.now % kRotationSeconds).writeU8(kOffers);
}

const Handlers kHandlers{{msg::MysteryShopOffers, onOffers}};

}  // namespace
}  // namespace kavo::server
