// How far a list of things owned may grow. A player holds a few hundred war souls or items at most; the lists stop far
// beyond that, so that a server that keeps pushing new records cannot fill the memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace kavo {

inline constexpr std::size_t kMostOwned = 2000;

// Whether a list of this size may take one more record.
inline bool hasRoom(std::size_t held) {
    return held < kMostOwned;
}

// Appends as much of a chunk of new records as the list has room for; gives where the new records begin.
template <class List, class Chunk>
auto appendWithRoom(List& list, const Chunk& chunk) {
    const std::size_t room = kMostOwned - std::min(list.size(), kMostOwned);
    const auto count = static_cast<std::ptrdiff_t>(std::min(room, std::size(chunk)));
    return list.insert(list.end(), std::begin(chunk), std::next(std::begin(chunk), count));
}

}  // namespace kavo
