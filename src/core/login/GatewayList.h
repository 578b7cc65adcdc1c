// The downloaded list of the login servers, one of which is picked at random.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace kavo {

struct GatWayCell {
    std::string host;
    std::uint16_t port = 0;
};

// A list of thousands of servers; a larger file counts as damaged, and a larger download is cut short.
inline constexpr std::size_t kMaxGatewayListSize = 1 << 20;

// None when the file has no entry with both a host name and a port.
std::optional<GatWayCell> pickGateway(const std::string& listPath);

}  // namespace kavo
