/*
 * Both functions depend on the order of the table: one on rising player counts, the other on row
 * numbers.
 */
#include "shop/invite/InviteRules.h"

#include <bitset>

namespace kavo {

std::uint32_t nextInviteThreshold(std::span<const tableInvite> packs, std::uint32_t invited) {
    for (const tableInvite& pack : packs) {
        // With packs for 3, 5 and 10, 5 invited players give 10, as a count already reached is
        // passed.
        if (pack.playersNeeded > invited) return pack.playersNeeded;
    }
    return packs.empty() ? 0 : packs.back().playersNeeded;
}

std::vector<tableInvite> unclaimedInvitePacks(std::span<const tableInvite> packs, std::uint32_t claimedMask) {
    const std::bitset<32> claimed(claimedMask);
    std::vector<tableInvite> open;
    for (std::size_t row = 0; row < packs.size() && row < claimed.size(); ++row) {
        // A mask of 5 withholds rows 0 and 2.
        if (!claimed[row]) open.push_back(packs[row]);
    }
    return open;
}

}  // namespace kavo
