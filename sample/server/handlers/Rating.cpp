// The reward for rating the game, which is paid once.
#include "server/Account.h"
#include "server/Handlers.h"

namespace kavo::server {
namespace {

// Pays crystals for the first rating and refuses later ones by a flag kept among the account's
// features, which the offer reads without changing it.
enum Result { kOk = 0, kAlreadyRated = 1 };
constexpr std::uint32_t kRatingCrystals = 50;

struct RatingState {
    static constexpr const char* kName = "rating";
    bool rated = false;
};

void describe(Archive& archive, RatingState& state) {
    archive("rated", state.rated);
}

void onRatingOffer(Context& context, Packet&) {
    context.reply().writeU8(context.account.features.get<RatingState>().rated ? kAlreadyRated : kOk);
}

void onRate(Context& context, Packet&) {
    // Sets the flag and reads its old value in one step, so the branch that pays is reached only
    // once: the second request finds true and leaves before the crystals are added.
    if (std::exchange(context.account.features.get<RatingState>().rated, true)) {
        context.reply().writeU8(kAlreadyRated);
        return;
    }
    context.account.crystals += kRatingCrystals;
    context.reply().writeU8(kOk).writeU32(context.account.crystals);
}

const Handlers kHandlers{
    {msg::RatingOffer, onRatingOffer}, {msg::RateGame, onRate}, {msg::FirstShareDone, acceptSilently}};

}  // namespace
}  // namespace kavo::server
