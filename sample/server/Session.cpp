#include "server/Session.h"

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

void Session::close() {
    m_open = false;
    socket().Close();
}

}  // namespace kavo::server
