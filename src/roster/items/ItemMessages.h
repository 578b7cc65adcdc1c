// Using an item of the bag.
#pragma once

#include <optional>
#include <string>

#include "core/net/Packet.h"
#include "roster/mailType.h"

namespace kavo {

struct UseItemReply {
    // The key of a refusal's text; empty for any other result.
    std::string errorKey() const;

    std::uint8_t result = 0;
    std::uint32_t classId = 0;      // of the used item; 0 unless it was used
    std::optional<mailType> drawn;  // from a random pack
};

Packet useItemRequest(std::uint32_t stackId);
UseItemReply readUseItemReply(Packet& packet);

}  // namespace kavo
