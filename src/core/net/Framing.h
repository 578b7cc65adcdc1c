// Cuts the byte stream of a connection into frames.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kavo {

class ODSocket;

// Blocks for the next whole frame, still enciphered. None when the connection ends first or announces a length that
// no frame can have; the stream is then of no further use.
std::optional<std::vector<std::uint8_t>> receiveFrame(const ODSocket& socket);

}  // namespace kavo
