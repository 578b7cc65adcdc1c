// Which chapter lies where on the pages of the world map. A page numbers its chapter nodes from 1.
#pragma once

#include <cstdint>
#include <span>

#include "base/Geometry.h"

namespace kavo {

inline constexpr int kMapPageCount = 6;
inline constexpr int kFirstChapterPage = 1;
inline constexpr int kLastChapterPage = 3;

int pageOfChapter(std::uint32_t chapter);
// The chapter of a node is this plus the node's number.
int chaptersBeforePage(int page);
// Where the nodes of a page take taps, from node 1 on.
std::span<const Rect> nodeAreasOf(int page);

// The page that is shown after a battle on that map, until the map results have arrived.
int pageAfterBattle(std::uint32_t mapId);

}  // namespace kavo
