// The badges on the lobby's buttons, which tell of things that the player has not looked at yet.
#include <algorithm>
#include <array>

#include "server/Account.h"
#include "server/Handlers.h"

namespace kavo::server {
namespace {

// Lights a badge when the player owns more of something than at the last look. The amounts owned
// are counted anew for each request, and only those seen are kept, in SeenAmounts. Clearing a
// badge stores the present amount as seen.
enum Badge : std::uint8_t { kUnits = 0, kWeapons = 1, kFragments = 3, kItems = 4, kStones = 5, kBadgeCount };

using Amounts = std::array<std::uint32_t, kBadgeCount>;

// How much the player owned at the last look.
struct SeenAmounts {
    static constexpr const char* kName = "badges";
    // All start at zero, so whatever a new player owns counts as new until the first look.
    Amounts amounts{};
};

void describe(Archive& archive, SeenAmounts& seen) {
    archive("seen", seen.amounts);
}

// Fragments and items add up their counts, so stacks of 3 and 4 make 7; the others count entries.
// Index 2 has no name in Badge and stays 0, which keeps its badge dark.
Amounts amountsOf(const Account& account) {
    Amounts amounts{};
    amounts[kUnits] = static_cast<std::uint32_t>(account.units.size());
    amounts[kWeapons] = static_cast<std::uint32_t>(account.weapons.size());
    for (const auto& [id, count] : account.fragments) amounts[kFragments] += count;
    for (const ccItemInstance& item : account.items) amounts[kItems] += item.count;
    amounts[kStones] = static_cast<std::uint32_t>(account.stones.size());
    return amounts;
}

void onBadges(Context& context, Packet&) {
    Amounts& seen = context.account.features.get<SeenAmounts>().amounts;
    const Amounts owned = amountsOf(context.account);
    Packet& reply = context.reply();
    for (std::size_t badge = 0; badge < kBadgeCount; ++badge) {
        // What was seen falls along with what is owned. If 10 were seen and 6 are left, the mark
        // drops to 6, and a seventh lights the badge; with the mark still at 10 it would stay
        // dark.
        seen[badge] = std::min(seen[badge], owned[badge]);
        reply << (owned[badge] > seen[badge]);
    }
}

void onClearBadge(Context& context, Packet& request) {
    if (const std::uint8_t badge = request.readU8(); badge < kBadgeCount) {
        context.account.features.get<SeenAmounts>().amounts[badge] = amountsOf(context.account)[badge];
    }
    // A badge out of range changes nothing, but still gets its empty reply.
    context.reply();
}

const Handlers kHandlers{{msg::LobbyBadges, onBadges}, {msg::ClearLobbyBadge, onClearBadge}};

}  // namespace
}  // namespace kavo::server
