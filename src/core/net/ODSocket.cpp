/*
 * Connects within a time limit, then moves bytes with blocking calls. `Connect` starts
 * non-blocking so that `poll` can bound the wait, and makes the socket blocking once it is
 * through. `Send` and `Recv` share one loop that carries on after partial transfers. `Close` only
 * shuts the connection down; the destructor frees the descriptor.
 */
#include "core/net/ODSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace kavo {
namespace {

constexpr std::chrono::seconds kConnectTimeout{4};

bool waitUntilWritable(int descriptor, std::chrono::seconds timeout) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + timeout;
    pollfd watched{descriptor, POLLOUT, 0};
    // The time left is worked out anew after an interrupted `poll`, so signals cannot stretch the
    // limit: one that comes 1.5 s into 4 s leaves 2500 ms. Rounding up keeps a last fraction of a
    // millisecond from becoming 0.
    for (auto left = milliseconds(timeout); left > 0ms; left = ceil<milliseconds>(deadline - steady_clock::now())) {
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready >= 0 || errno != EINTR) return ready > 0;
    }
    return false;
}

// For a non-blocking socket.
bool doConnectWaitByTime(int descriptor, std::chrono::seconds timeout, const sockaddr_in& address) {
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    if (errno != EINPROGRESS || !waitUntilWritable(descriptor, timeout)) return false;
    // Writable means only that the attempt has ended. A refused connection gets here too, and
    // `SO_ERROR` tells the two apart.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

template <class Bytes, class Transfer>
bool transferAll(Bytes bytes, Transfer transfer) {
    while (!bytes.empty()) {
        const ssize_t moved = transfer(bytes);
        if (moved < 0 && errno == EINTR) continue;
        // A `recv` of 0 is the peer's orderly end. If it comes after 3 of 10 bytes, the whole
        // transfer fails, though those 3 are already in the buffer.
        if (moved <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(moved));
    }
    return true;
}

}  // namespace

ODSocket::~ODSocket() {
    if (m_descriptor >= 0) close(m_descriptor);
}

std::string ODSocket::DnsParse(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return {};
    char dotted[INET_ADDRSTRLEN]{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr, dotted, sizeof dotted);
    freeaddrinfo(found);
    return dotted;
}

bool ODSocket::Connect(const std::string& dottedAddress, std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    // A descriptor kept from a failed attempt also bars a second one.
    if (m_descriptor >= 0 || inet_pton(AF_INET, dottedAddress.c_str(), &address.sin_addr) != 1) return false;

    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_descriptor < 0 || !doConnectWaitByTime(m_descriptor, kConnectTimeout, address)) return false;

    // Requests are small and often come in bursts; none should wait for the one before to be acknowledged.
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fcntl(m_descriptor, F_SETFL, fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK) == 0;
}

bool ODSocket::Send(std::span<const std::uint8_t> bytes) const {
    return transferAll(bytes, [this](auto rest) { return send(m_descriptor, rest.data(), rest.size(), MSG_NOSIGNAL); });
}

bool ODSocket::Recv(std::span<std::uint8_t> bytes) const {
    return transferAll(bytes, [this](auto rest) { return recv(m_descriptor, rest.data(), rest.size(), 0); });
}

void ODSocket::Close() const {
    if (m_descriptor >= 0) shutdown(m_descriptor, SHUT_RDWR);
}

std::uint16_t ODSocket::localPort() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    // If this fails, `address` keeps its zeros and the port reads as 0.
    getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace kavo
