// The server's list of which activity dungeons are open today.
#pragma once

#include <cstdint>
#include <optional>

#include "core/net/Packet.h"

namespace kavo {

// The type of the first open one.
inline std::optional<std::int32_t> readTodaysActivity(Packet& packet) {
    constexpr std::int32_t kOpen = 1;
    for (std::int32_t left = packet.readI32(); left > 0 && !packet.atEnd(); --left) {
        const std::int32_t type = packet.readI32();
        if (packet.readI32() == kOpen) return type;
    }
    return std::nullopt;
}

}  // namespace kavo
