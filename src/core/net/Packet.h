// One message between the client and the game server: a frame of little-endian fields with a single cursor.
//
//     Packet request = Packet(msg::Wish).writeU8(coins).writeString(name);
//
//     reply.result = packet.read<WishResult>();
//     packet >> reply.gold >> reply.name;
//     reply.rewards = packet.readList(packet.readU8(), readReward);
//
// Nothing fails: a write that does not fit is dropped, and whatever lies past the message's end reads as zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/data/RawValue.h"
#include "core/net/MessageId.h"
#include "core/net/Rc4.h"

namespace kavo {

template <class T>
concept WireNumber = std::is_integral_v<T> || std::is_enum_v<T>;

// A field whose C++ type says its form on the wire: a string, or a value that travels as its own bytes.
template <class T>
concept WireField = std::is_same_v<T, std::string> ||(RawValue<T> && !std::is_same_v<T, std::string_view>);

class Packet {
public:
    static constexpr std::size_t kCapacity = 20480;
    static constexpr std::size_t kLengthSize = 2;
    static constexpr std::size_t kHeaderSize = 4;

    Packet() = default;
    // An outgoing message, with the cursor at the start of its payload.
    explicit Packet(MessageId id);
    Packet(std::uint8_t main, std::uint8_t sub) : Packet(MessageId{main, sub}) {}

    MessageId id() const;

    // Writing. The named forms take any integer or enumeration and cut it to their width.
    Packet& writeU8(WireNumber auto value) { return *this << static_cast<std::uint8_t>(value); }
    Packet& writeU16(WireNumber auto value) { return *this << static_cast<std::uint16_t>(value); }
    Packet& writeU32(WireNumber auto value) { return *this << static_cast<std::uint32_t>(value); }
    // Takes UTF-8, and sends it up to its first character outside the Basic Multilingual Plane.
    Packet& writeString(std::string_view text);
    Packet& addBuffer(const void* bytes, std::size_t size);

    template <WireField T>
    Packet& operator<<(const T& value) {
        static_assert(!std::is_same_v<T, char[sizeof(T)]>, "use writeString for a text, addBuffer for raw bytes");
        if constexpr (std::is_same_v<T, std::string>) {
            return writeString(value);
        } else {
            return addBuffer(&value, sizeof value);
        }
    }

    // Writes the number of items as a `Count`, then each item through `writeItem(packet, item)` or as a field.
    template <class Count, class Items, class Writer>
    Packet& writeList(const Items& items, Writer writeItem) {
        *this << static_cast<Count>(std::size(items));
        for (const auto& item : items) writeItem(*this, item);
        return *this;
    }
    template <class Count, class Items>
    Packet& writeList(const Items& items) {
        return writeList<Count>(items, [](Packet& packet, const auto& item) { packet << item; });
    }

    // Reading. Two reads among the arguments of one call run in no fixed order; in a braced list they do.
    std::uint8_t readU8() { return read<std::uint8_t>(); }
    std::uint16_t readU16() { return read<std::uint16_t>(); }
    std::uint32_t readU32() { return read<std::uint32_t>(); }
    std::int32_t readI32() { return read<std::int32_t>(); }
    bool readBool() { return readU8() != 0; }
    // Gives UTF-8, of at most 256 UTF-16 units; the rest of a longer string is skipped.
    std::string readString();
    // False, with `bytes` untouched, when the read would pass the packet's capacity.
    bool getBuffer(void* bytes, std::size_t size);
    Packet& skip(std::size_t size);

    template <WireField T>
    T read() {
        T value{};
        *this >> value;
        return value;
    }

    template <WireField T>
    Packet& operator>>(T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            value = readString();
        } else if constexpr (std::is_same_v<T, bool>) {
            value = readBool();
        } else {
            readOrZero(&value, sizeof value);
        }
        return *this;
    }

    // Up to `count` items, each through `readItem(packet)` or as a field. Stops at the end of the message.
    template <class Reader>
    auto readList(std::size_t count, Reader readItem) {
        std::vector<std::invoke_result_t<Reader&, Packet&>> items;
        while (items.size() < count && !atEnd()) {
            const std::size_t start = m_cursor;
            items.push_back(readItem(*this));
            if (m_cursor == start) break;  // Stuck at the capacity of a full frame.
        }
        return items;
    }
    template <WireField T>
    std::vector<T> readList(std::size_t count) {
        return readList(count, [](Packet& packet) { return packet.read<T>(); });
    }

    std::size_t remaining() const { return m_cursor < m_bytes.size() ? m_bytes.size() - m_cursor : 0; }
    bool atEnd() const { return remaining() == 0; }
    // Whether a read since the last `rewind` or `seek` wanted more than the message holds.
    bool wasShort() const { return m_short; }

    std::size_t cursor() const { return m_cursor; }
    Packet& seek(std::size_t position);
    // Back to the start of the payload, for the next handler.
    Packet& rewind() { return seek(kHeaderSize); }

    // The plain frame, length field included.
    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::size_t getSize() const { return m_bytes.size(); }

    // The frame as it travels: the length in clear, the rest enciphered.
    std::vector<std::uint8_t> r_encrypt(const CipherKey& key) const;
    // The message in a whole frame that has travelled, with the cursor at the start of its payload.
    static Packet r_decrypt(const CipherKey& key, std::vector<std::uint8_t> frame);

private:
    // The last byte of the capacity is never used.
    bool fits(std::size_t size) const { return size < kCapacity - m_cursor; }
    void readOrZero(void* bytes, std::size_t size);

    std::vector<std::uint8_t> m_bytes;
    std::size_t m_cursor = 0;
    bool m_short = false;
};

}  // namespace kavo
