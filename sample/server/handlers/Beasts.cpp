// Summon beasts: room for their energy, and feeding them mushrooms.
#include "server/player/Beasts.h"

#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Money.h"
#include "server/player/MushroomStock.h"

namespace kavo::server {
namespace {

// Sells room for beast energy and turns mushrooms into beast experience. Both handlers change the
// account's records in place through references, so each check has to come before the first
// change.
enum CapacityResult : std::uint8_t { kBought, kRefused };

constexpr std::uint8_t kLargestCapacity = 12;
// As a code in the request, 0 feeds everything, while 1 and up feed a single mushroom of kind code
// - 1.
constexpr std::uint8_t kWholeStock = 0;
constexpr std::uint64_t kExpOfMushroom[MushroomStock::kKinds]{50, 150, 400, 1000};

void onBuyCapacity(Context& context, Packet& request) {
    std::uint8_t& capacity = context.account.features.get<OwnedBeasts>().capacity;
    const std::uint8_t wanted = request.readU8();
    // Ruling out a smaller or equal capacity first keeps the subtraction positive. The price is
    // per step: going from 4 to 7 costs three times the price.
    if (wanted <= capacity || wanted > kLargestCapacity ||
        !payCrystals(context.account, (wanted - capacity) * priceOf(PriceType::BeastCapacity))) {
        context.reply() << kRefused;
        return;
    }
    capacity = wanted;
    context.reply() << kBought << capacity << context.account.crystals;
}

// The reply has no result, so a feed for an unknown beast gets none.
void onFeed(Context& context, Packet& request) {
    Summmon* beast = findRow(context.account.features.get<OwnedBeasts>().list, &Summmon::id, request.readU32());
    const std::uint8_t code = request.readU8();
    if (!beast) return;
    auto& stock = context.account.features.get<MushroomStock>().counts;
    for (std::uint32_t kind = 0; kind < stock.size(); ++kind) {
        // A code beyond the last kind matches nothing, so nothing is eaten, but the reply still
        // goes out.
        if (code != kWholeStock && code != kind + 1) continue;
        // An empty kind yields 0 eaten, which keeps the unsigned stock from wrapping.
        const std::uint32_t eaten = code == kWholeStock ? stock[kind] : std::min(stock[kind], 1U);
        stock[kind] -= eaten;
        // Feeding a whole stock of 3, 2, 0 and 1 gives 150 + 300 + 0 + 1000 = 1450 experience.
        earn(beast->exp, eaten * kExpOfMushroom[kind]);
    }
    context.reply() << beast->id << beast->exp << code;
}

const Handlers kHandlers{{msg::BuyBeastCapacity, onBuyCapacity}, {msg::FeedBeast, onFeed}};

}  // namespace
}  // namespace kavo::server
