#include "server/Session.h"

#include <sys/socket.h>

#include <algorithm>
#include <utility>

#include "base/Log.h"

namespace kavo::server {

Session::Session(Listener::Peer peer, const CipherKey& key) : m_peer(std::move(peer)), m_key(key) {}

std::optional<Packet> Session::decipher(std::vector<std::uint8_t> frame) {
    const Packet whole = Packet::r_decrypt(m_key, std::move(frame));
    const auto payloadAndCounter = whole.bytes().subspan(Packet::kHeaderSize);
    if (payloadAndCounter.empty() || payloadAndCounter.back() != static_cast<std::uint8_t>(m_received++)) {
        logLine("server: a frame came with the wrong counter or key");
        return std::nullopt;
    }
    return Packet(whole.id()).addBuffer(payloadAndCounter.data(), payloadAndCounter.size() - 1).rewind();
}

void Session::send(const Packet& message) {
    if (m_open && socket().Send(message.r_encrypt(m_key))) {
        ++m_sent;
    } else {
        close();
    }
}

void Session::sendPart(const Packet& message, std::size_t bytes) {
    const std::vector<std::uint8_t> frame = message.r_encrypt(m_key);
    if (m_open) socket().Send(std::span(frame).first(std::min(bytes, frame.size())));
}

void Session::reset() {
    // Closing a socket that may not linger resets its connection. The descriptor is closed with the session, and
    // the orderly shutdown of `close` must not come first.
    const linger none{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket().descriptor(), SOL_SOCKET, SO_LINGER, &none, sizeof none);
    m_open = false;
}

void Session::close() {
    m_open = false;
    socket().Close();
}

}  // namespace kavo::server
