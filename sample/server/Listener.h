// A TCP socket that listens on a free loopback port.
#pragma once

#include <cstdint>
#include <memory>

#include "core/net/ODSocket.h"

namespace kavo::server {

class Listener {
public:
    // Throws `std::system_error` when there is no port to be had.
    Listener();

    const ODSocket& socket() const { return m_socket; }
    std::uint16_t port() const { return m_socket.localPort(); }

    struct Peer {
        std::unique_ptr<ODSocket> socket;
        std::uint16_t port = 0;
    };
    // Blocks for the next client; the socket is null on failure. Sends and receives on it fail after a few seconds
    // without progress, so that one stalled client cannot stall the rest for long.
    Peer accept() const;

private:
    ODSocket m_socket;
};

}  // namespace kavo::server
