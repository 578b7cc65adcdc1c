// Opening the packs in the item bag.
#include <cstdlib>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Uses up one item of the stack that the request names, and grants what the item's table row
// holds. A random pack yields one entry drawn by weight, the other kinds all their entries.
enum Result : std::uint8_t { kUsed = 0, kNoneLeft = 1, kNotUsable = 2 };

// The fourth field of each reward is its weight.
std::vector<mailType> drawFrom(std::string_view contents, Dice& random) {
    std::vector<mailType> drawn;
    int weightSoFar = 0;
    // Each entry takes the place of the one drawn before with a chance of its weight in the sum so
    // far. With weights 1 and 3, the first is taken at once, and the second replaces it three
    // times in four, so one pass is enough.
    for (const std::string_view entry : StringSplit2(contents, ";")) {
        const int weight = std::atoi(std::string(entry.substr(entry.rfind(',') + 1)).c_str());
        weightSoFar += weight;
        if (random.below(weightSoFar) < weight) drawn = stringToMailType(entry, 4);
    }
    return drawn;
}

void onUseItem(Context& context, Packet& request) {
    const ccItemInstance* stack = findRow(context.account.items, &ccItemInstance::id, request.readU32());
    const ccItemClass* item = stack ? context.tables.item(stack->classId) : nullptr;
    if (!item || item->kind < ItemKind::FixedPack) {
        // Without a stack there is nothing left to use; a stack without a table row, or of a kind
        // before FixedPack, is not usable.
        context.reply() << (stack ? kNotUsable : kNoneLeft);
        return;
    }
    const bool random = item->kind == ItemKind::RandomPack;
    const auto rewards = random ? drawFrom(item->contents, context.random) : stringToMailType(item->contents);
    // The item points to its table row and not into the bag, so it can still be read once the
    // stack is used up.
    takeItem(context, item->id, 1);
    grantAndPush(context, rewards);

    Packet& reply = context.reply() << kUsed << item->id;
    // Only a draw needs telling, and one from empty contents adds nothing to the reply.
    if (random && !rewards.empty()) reply << rewards[0].kind << rewards[0].id << rewards[0].count;
}

const Handlers kHandlers{{msg::UseItem, onUseItem}};

}  // namespace
}  // namespace kavo::server
