#include "core/net/Framing.h"

#include "core/net/ODSocket.h"
#include "core/net/Packet.h"

namespace kavo {

std::optional<std::vector<std::uint8_t>> receiveFrame(const ODSocket& socket) {
    std::vector<std::uint8_t> frame(Packet::kLengthSize);
    if (!socket.Recv(frame)) return std::nullopt;

    const std::size_t length = frame[0] | frame[1] << 8;
    if (length < Packet::kHeaderSize || length > Packet::kCapacity) return std::nullopt;

    frame.resize(length);
    if (!socket.Recv(std::span(frame).subspan(Packet::kLengthSize))) return std::nullopt;
    return frame;
}

}  // namespace kavo
