// The bytes that a server sends: cut into frames, deciphered and read through every kind of field.
#include <sys/socket.h>

#include <string>

#include "core/net/Framing.h"
#include "core/net/ODSocket.h"
#include "core/net/Packet.h"
#include "fuzz/FuzzInput.h"

namespace {

using namespace kavo;

void readFields(Packet& packet) {
    (void)packet.id();
    const std::uint8_t names = packet.readU8();
    (void)packet.readList(names, [](Packet& item) { return item.readString(); });
    (void)packet.readList<std::uint32_t>(packet.readU16());
    std::uint8_t block[64];
    (void)packet.getBuffer(block, sizeof block);
    (void)packet.skip(packet.readU32()).readI32();
    (void)packet.seek(packet.readU16()).readString();
    (void)packet.rewind().readString();
}

}  // namespace

// A socket pair stands for the connection, so the frames come through the reader of the real link.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return 0;
    const int bufferSize = static_cast<int>(size) + 4096;
    setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof bufferSize);
    ODSocket client(ends[0]);
    {
        ODSocket server(ends[1]);
        if (!server.Send({data, size})) return 0;
    }
    while (auto frame = receiveFrame(client)) {
        Packet packet = Packet::r_decrypt(kDefaultInitialKey, std::move(*frame));
        readFields(packet);
    }
    return 0;
}
