// The pair of bytes that says what a message is. MessageIds.h names every pair in use.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace kavo {

struct MessageId {
    std::uint8_t main = 0;
    std::uint8_t sub = 0;

    constexpr auto operator<=>(const MessageId&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm

    // Lets a handler switch over messages: `switch (id) { case msg::Wish: ... }`.
    constexpr operator std::uint16_t() const { return static_cast<std::uint16_t>(main << 8 | sub); }
};

// "main/sub"
inline std::string toString(MessageId id) {
    return std::to_string(id.main) + '/' + std::to_string(id.sub);
}

}  // namespace kavo
