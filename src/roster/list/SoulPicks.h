// What the war-soul list and the screens that open it share: the rules of a pick and the ids that were picked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kavo {

// How many war souls may be picked.
inline constexpr unsigned kBrowseOnly = 0;
inline constexpr unsigned kOnePick = 1;
inline constexpr unsigned kMaterialSlots = 6;

// Which war souls are listed and which may be picked.
enum class PickRules : unsigned {
    TeamChange = 0,    // for the battle team or as a partner
    Anyone = 1,        // team members too
    Materials = 2,     // nobody who is in use; an S war soul brings a warning
    GrowthTarget = 5,  // like Anyone, and also those without experience
    Decompose = 100,   // spare A and S war souls
};

// The `uid`s handed to the list's owner on OK. Those in it while the list is built count as taken already.
inline std::vector<std::uint32_t> g_vecSeluid;

// The partners' `uid`s as the list last heard them.
inline std::vector<std::uint32_t> g_vecUidPartner;

inline bool holdsUid(const auto& uids, std::uint32_t uid) {
    return std::ranges::find(uids, uid) != uids.end();
}

inline bool IsPartner(std::uint32_t uid) {
    return holdsUid(g_vecUidPartner, uid);
}

}  // namespace kavo
