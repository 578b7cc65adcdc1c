/*
 * Opens the server's listening socket on the loopback interface and prepares each accepted
 * connection for short messages and bounded waits.
 */
#include "server/Listener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

namespace kavo::server {
namespace {

// Applies to a single wait for progress, not to a whole message.
constexpr timeval kStallLimit{.tv_sec = 5};

}  // namespace

Listener::Listener() : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP)) {
    // The port is left at 0, which makes the system choose a free one; `port` reads it back from
    // the socket.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(m_socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_socket.descriptor(), SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback interface");
    }
}

Listener::Peer Listener::accept() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const int descriptor = accept4(m_socket.descriptor(), reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC);
    if (descriptor < 0) return {};

    const int on = 1;
    // Sends small messages at once instead of holding them back to be joined with later ones.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &kStallLimit, sizeof kStallLimit);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &kStallLimit, sizeof kStallLimit);
    return {std::make_unique<ODSocket>(descriptor), ntohs(address.sin_port)};
}

}  // namespace kavo::server
