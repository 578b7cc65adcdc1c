// The one connection to the game server. A reader thread queues the messages that arrive, and `NetCheck` delivers
// them once a frame. A send that finds the connection down reconnects and holds its message until the client has
// logged in again. Main thread only, unless a member says otherwise.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/net/Packet.h"

namespace kavo {

class LinkReader;

class CNetMsgHandler {
public:
    using Dispatch = std::function<void(Packet&)>;

    // The frames that have crossed the current connection.
    struct Traffic {
        bool connected = false;
        std::uint16_t localPort = 0;
        std::size_t sent = 0;
        std::size_t received = 0;
    };

    explicit CNetMsgHandler(Dispatch dispatch, const CipherKey& initialKey = kDefaultInitialKey);
    ~CNetMsgHandler();

    // Starts the reader thread; `uninit` closes the connection and ends the thread.
    void StartNetWork();
    void uninit();

    // Connects, blocking for four seconds at most, and sends the hello. `isConnected` tells the outcome.
    void Init(const std::string& host, std::uint16_t port, bool resolve);
    // Connects and, in place of the hello, asks for a new account.
    void RegisterInit(const std::string& host, std::uint16_t port, bool resolve, const std::string& name,
                      const std::string& password, bool quick = false);
    // Takes the connection key out of the server's answer to the hello.
    void takeConnectionKey(Packet& helloReply);

    void disconnect();
    void EndNetWork() { disconnect(); }
    // Makes the next send reconnect, as when the server did not answer in time or the device changed networks. Has
    // no effect before the first connection. Any thread.
    void markLinkLost();
    bool isConnected() const;

    // Sends the message, or holds it while the connection is down or being logged in again. Only the newest is held.
    void SendMsg(Packet packet);
    // Sends a message of the login itself, which is never held.
    void SendLoginMsg(Packet packet);
    // Sends the held message, which ends the re-login.
    void SendMissMsg();
    bool isHolding() const { return m_holding; }
    void clearHeld() { m_holding = false; }

    void NetCheck();
    // While dispatch is off, messages wait in their order. Any thread.
    void setDispatchEnabled(bool enabled) { m_dispatchEnabled = enabled; }

    Traffic traffic() const;

private:
    bool connect(const std::string& host, std::uint16_t port, bool resolve);
    bool isLoggingInAgain() const;

    Dispatch m_dispatch;
    CipherKey m_initialKey;
    std::unique_ptr<LinkReader> m_reader;
    std::string m_address;
    std::uint16_t m_port = 0;

    Packet m_held;
    std::atomic<bool> m_holding = false;
    std::int64_t m_reconnectedAt = 0;
    std::atomic<bool> m_dispatchEnabled = true;
};

extern std::unique_ptr<CNetMsgHandler> g_pNetMsgHandler;

}  // namespace kavo
