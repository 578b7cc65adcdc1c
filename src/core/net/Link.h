// One TCP connection to the game server, with its key and its send counter. Every connect makes a new link, so
// nothing that happens to an old one can touch its successor. One thread sends and another receives.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/net/ODSocket.h"
#include "core/net/Packet.h"

namespace kavo {

class Link {
public:
    // Connects; `isUp` tells the outcome.
    Link(const std::string& dottedAddress, std::uint16_t port, const CipherKey& key);

    bool isUp() const { return m_up; }
    void markLost() { m_up = false; }
    void close();

    void setKey(const CipherKey& key) { m_key = key; }

    // Appends the send counter. A failure is left for the receiving thread to notice.
    void send(Packet packet);
    // Blocks for the next message. None once the link has failed, which also closes it.
    std::optional<Packet> receive();

    std::size_t sentCount() const { return m_sent; }
    std::uint16_t localPort() const { return m_socket.localPort(); }

private:
    ODSocket m_socket;
    std::atomic<CipherKey> m_key;
    std::atomic<bool> m_up;
    std::size_t m_sent = 0;
};

}  // namespace kavo
