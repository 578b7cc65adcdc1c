/*
 * Pins the wire format of a message, the cipher laid over it and what reads and writes do at the
 * edges. Packets are built in memory by chained writes that move one cursor; rewind takes it back
 * to the first field, and reads then follow the order of the writes. The expected bytes are
 * spelled out, so a change of layout shows.
 */
#include "core/net/Packet.h"

#include <gmock/gmock.h>

#include <array>

namespace kavo::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;

constexpr MessageId kAnyId{1, 4};
constexpr std::size_t kCursorLimit = 20479;

Bytes plain(const Packet& packet) {
    return {packet.bytes().begin(), packet.bytes().end()};
}

TEST(Rc4, GivesTheKeyStreamOfRfc6229) {
    // Enciphering zeros yields the key stream itself, so the checks see its first eight bytes and
    // the eight from offset 4080.
    Bytes stream(4080 + 8);
    rc4_encrypt(CipherKey{1, 2, 3, 4, 5, 6, 7, 8}, stream);

    EXPECT_THAT(Bytes(stream.begin(), stream.begin() + 8), ElementsAre(0x97, 0xab, 0x8a, 0x1b, 0xf0, 0xaf, 0xb9, 0x61));
    EXPECT_THAT(Bytes(stream.end() - 8, stream.end()), ElementsAre(0xd5, 0xfa, 0x5a, 0x34, 0x69, 0xd2, 0x9a, 0xaa));
}

TEST(Packet, WritesLittleEndianFieldsAfterItsHeader) {
    struct Record {
        std::uint16_t first, second;
    };
    Packet packet(kAnyId);
    packet.writeU8(0x107).writeU16(0x0102).writeU32(-2) << Record{3, 4};
    // A string goes out as UTF-16 behind its length in bytes: A and the euro sign make 4. A
    // character beyond 16 bits ends it, so of the last one B alone remains, with length 2.
    packet.writeString("").writeString("A€").writeString("B😀C");
    packet.writeList<std::uint8_t>(std::array<std::uint16_t, 2>{5, 6});

    EXPECT_EQ(plain(packet), (Bytes{32, 0, 1, 4,   7, 2,    1,    0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 4, 0, 0,
                                    0,  4, 0, 'A', 0, 0xAC, 0x20, 2,    0,    'B',  0,    2, 5, 0, 6, 0}));
}

TEST(Packet, EnciphersEveryFrameAfreshAndLeavesItsLengthInClear) {
    const CipherKey key{1, 2, 3, 4, 5, 6, 7, 8};
    const Packet packet = Packet(kAnyId).writeU8(7);
    // The key stream starts at the id, not at the length, and starts over for each call.
    const Bytes wire{5, 0, 1 ^ 0x97, 4 ^ 0xab, 7 ^ 0x8a};

    EXPECT_EQ(packet.r_encrypt(key), wire);
    EXPECT_EQ(packet.r_encrypt(key), wire);
    Packet received = Packet::r_decrypt(key, wire);
    EXPECT_EQ(received.id(), kAnyId);
    EXPECT_EQ(received.readU8(), 7);
}

TEST(Packet, ReadsZerosPastItsEndAndSaysSo) {
    Packet packet = Packet(kAnyId).writeU8(2).writeU16(0x0304).rewind();

    EXPECT_TRUE(packet.readBool());
    EXPECT_FALSE(packet.wasShort());
    // Two bytes are left, 04 03, and the missing upper half counts as zero.
    EXPECT_EQ(packet.readU32(), 0x0304u);
    EXPECT_TRUE(packet.wasShort());
    EXPECT_EQ(packet.readString(), "");
    EXPECT_FALSE(packet.rewind().wasShort());
}

TEST(Packet, RefusesWhatWouldPassTheCursorLimit) {
    Packet packet(kAnyId);
    // The four bytes of writeU32 would end one past the limit, so nothing is written and the
    // cursor stays; 2 + 1 bytes then fit exactly and the 8 is refused.
    packet.seek(kCursorLimit - 3).writeU32(1).writeU16(0x0605).writeU8(7).writeU8(8);
    ASSERT_EQ(packet.getSize(), kCursorLimit);

    packet.seek(kCursorLimit - 3);
    std::uint32_t untouched = 99;
    EXPECT_FALSE(packet.getBuffer(&untouched, sizeof untouched));
    EXPECT_EQ(untouched, 99u);
    EXPECT_EQ(packet.readU32(), 0u);
    EXPECT_EQ(packet.readU8(), 5);
}

TEST(Packet, CutsALongStringAndFindsTheFieldAfterIt) {
    Packet packet = Packet(kAnyId).writeString(std::string(300, 'x')).writeU8(42).rewind();

    EXPECT_EQ(packet.readString(), std::string(256, 'x'));
    EXPECT_EQ(packet.readU8(), 42);
}

TEST(Packet, EndsAListWithTheMessageWhateverItsCount) {
    Packet packet = Packet(kAnyId).writeU16(1).writeU16(2).rewind();
    EXPECT_THAT(packet.readList<std::uint16_t>(0xFFFFFFFF), ElementsAre(1, 2));
    EXPECT_THAT(packet.rewind().readList<std::uint16_t>(1), ElementsAre(1));

    Packet full = Packet::r_decrypt({}, Bytes(Packet::kCapacity));
    EXPECT_LE(full.readList<std::uint32_t>(0xFFFFFFFF).size(), Packet::kCapacity / 4);
}

}  // namespace
}  // namespace kavo::test
