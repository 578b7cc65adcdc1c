// A blocking IPv4 TCP socket that owns its descriptor. One thread may send while another receives or closes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kavo {

class ODSocket {
public:
    // Takes over a descriptor.
    explicit ODSocket(int descriptor = -1) : m_descriptor(descriptor) {}
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;
    ~ODSocket();

    // The host's first IPv4 address in dotted form, or an empty text.
    static std::string DnsParse(const std::string& host);

    // Opens the socket, once. Gives up after four seconds.
    bool Connect(const std::string& dottedAddress, std::uint16_t port);

    // Both move all the bytes or fail. A broken connection raises no signal.
    bool Send(std::span<const std::uint8_t> bytes) const;
    bool Recv(std::span<std::uint8_t> bytes) const;

    // Ends the connection and wakes a blocked `Recv`. The descriptor lives as long as the object, so that a thread
    // still using it cannot meet another socket under the same number.
    void Close() const;

    int descriptor() const { return m_descriptor; }
    std::uint16_t localPort() const;

private:
    int m_descriptor;
};

}  // namespace kavo
