// The invitation to rate the game, which a player gets once.
#include "server/Account.h"
#include "server/Handlers.h"

namespace kavo::server {
namespace {

enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

struct RatingState {
    static constexpr const char* kName = "rating";
    bool offered = false;
};

void describe(Archive& archive, RatingState& rating) {
    archive("offered", rating.offered);
}

void onOffer(Context& context, Packet&) {
    context.reply() << (std::exchange(context.account.features.get<RatingState>().offered, true) ? kRefused : kDone);
}

const Handlers kHandlers{{msg::RatingOffer, onOffer}};

}  // namespace
}  // namespace kavo::server
