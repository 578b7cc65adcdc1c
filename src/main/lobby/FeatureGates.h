// The features that open only when a story map has been cleared.
#pragma once

#include <cstdint>

#include "core/data/CMyInfo.h"

namespace kavo {

inline constexpr std::uint32_t kStrengthenGateMap = 1015;
inline constexpr std::uint32_t kTalentsGateMap = 2020;
inline constexpr std::uint32_t kStonesGateMap = 3030;
inline constexpr std::uint32_t kForgeGateMap = 3035;

inline bool isGateOpen(const CMyInfo& player, std::uint32_t mapId) {
    return player.newestMapId >= mapId && player.GetStarByMapid(mapId) != 0;
}

}  // namespace kavo
