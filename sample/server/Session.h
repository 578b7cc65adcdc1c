// The server's end of one client's connection, and how far that client has come with its login.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/Packet.h"
#include "server/Listener.h"

namespace kavo::server {

class Session {
public:
    enum class Stage { Anonymous, LoggedIn, ServerChosen, Playing };

    Session(Listener::Peer peer, const CipherKey& key);

    // The request in a received frame, without its send counter. None when the counter is not the one due, which is
    // also what a frame under the wrong key looks like.
    std::optional<Packet> decipher(std::vector<std::uint8_t> frame);
    void send(const Packet& message);
    // The first bytes of the message's frame.
    void sendPart(const Packet& message, std::size_t bytes);
    void setKey(const CipherKey& key) { m_key = key; }
    void close();
    // Ends the connection as a peer that crashed would, and leaves the session to be dropped.
    void reset();

    bool isOpen() const { return m_open; }
    const ODSocket& socket() const { return *m_peer.socket; }
    std::uint16_t peerPort() const { return m_peer.port; }
    std::size_t receivedCount() const { return m_received; }
    std::size_t sentCount() const { return m_sent; }

    Stage stage = Stage::Anonymous;
    std::string accountName;
    // Unix times: when the player entered the game, and up to when the periodic pushes have been made.
    std::int64_t enteredAt = 0;
    std::int64_t pushedUntil = 0;
    // A hello reply that was pushed, not asked for, gives the client a key of its noise; what the server then makes
    // of the client's frames is noise of the server's own making.
    bool pushedHello = false;

private:
    Listener::Peer m_peer;
    CipherKey m_key;
    std::size_t m_received = 0;
    std::size_t m_sent = 0;
    bool m_open = true;
};

}  // namespace kavo::server
