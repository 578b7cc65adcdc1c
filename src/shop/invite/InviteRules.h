// Which packs for inviting friends are on offer, and how far the player is from the next one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/data/tables/RewardTables.h"

namespace kavo {

// Only a player up to this level may enter an inviter's code.
inline constexpr unsigned kLastInviteeLevel = 20;

// The first count that is still to be reached, else the last one; 0 without any pack.
std::uint32_t nextInviteThreshold(std::span<const tableInvite> packs, std::uint32_t invited);

// Bit i of the mask stands for row i, so later rows than the mask has bits are never offered.
std::vector<tableInvite> unclaimedInvitePacks(std::span<const tableInvite> packs, std::uint32_t claimedMask);

}  // namespace kavo
