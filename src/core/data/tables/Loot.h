// One possible drop of a map, a monster or a chest.
#pragma once

#include <cstdint>

namespace kavo {

enum class DropKind : std::uint32_t { Unit = 0, Equipment = 1, Beast = 6, Fragment = 7, Souls = 9 };

struct itemlootinfo {
    static constexpr std::uint32_t kCertain = 10000;

    std::uint32_t id = 0;
    DropKind kind = DropKind::Unit;
    std::uint32_t count = 0;
    std::uint32_t chance = 0;  // out of kCertain; the screens leave out a drop whose chance is 0
};
static_assert(sizeof(itemlootinfo) == 16);

}  // namespace kavo
