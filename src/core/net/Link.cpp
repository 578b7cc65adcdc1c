/*
 * Joins packet encryption to the socket: `send` enciphers a whole frame, and `receive` deciphers
 * one or closes the link.
 */
#include "core/net/Link.h"

#include <utility>

#include "core/net/Framing.h"

namespace kavo {

Link::Link(const std::string& dottedAddress, std::uint16_t port, const CipherKey& key)
    : m_key(key), m_up(m_socket.Connect(dottedAddress, port)) {}

void Link::close() {
    // Lost first, so a thread woken by the shutdown already finds `isUp` false.
    markLost();
    m_socket.Close();
}

void Link::send(Packet packet) {
    packet.seek(packet.getSize()).writeU8(m_sent++);
    m_socket.Send(packet.r_encrypt(m_key));
}

std::optional<Packet> Link::receive() {
    auto frame = receiveFrame(m_socket);
    if (!frame) {
        close();
        return std::nullopt;
    }
    return Packet::r_decrypt(m_key, std::move(*frame));
}

}  // namespace kavo
