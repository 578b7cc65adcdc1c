// The requests that claim and delete a mail, and their results.
#pragma once

#include <cstdint>

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

enum class MailResult : std::uint8_t { Done = 0, CannotClaim = 3 };

inline Packet claimMailRequest(std::uint32_t mailId) {
    return Packet(msg::ClaimMail).writeU32(mailId);
}

inline Packet deleteMailRequest(std::uint32_t mailId) {
    return Packet(msg::DeleteMail).writeU32(mailId);
}

}  // namespace kavo
