/*
 * Builds and reads frames, a length, two id bytes and a body, through one cursor. `addBuffer`
 * refreshes the length after each write, so the bytes form a complete frame at any time.
 * `getBuffer` puts zeros for missing bytes and sets `m_short`, so a message cut short can still be
 * read. `r_encrypt` and `r_decrypt` leave the length in clear, since a frame is received before it
 * is deciphered.
 */
#include "core/net/Packet.h"

#include <algorithm>
#include <cstring>

#include "core/data/TextConversion.h"

namespace kavo {
namespace {

constexpr std::size_t kMaxStringBytes = 512;

std::span<std::uint8_t> encipheredPart(std::vector<std::uint8_t>& frame) {
    return std::span(frame).subspan(std::min(Packet::kLengthSize, frame.size()));
}

}  // namespace

Packet::Packet(MessageId id) {
    seek(kLengthSize) << id.main << id.sub;
}

// A frame too short for a header gives {0, 0}, which equals `msg::Hello`.
MessageId Packet::id() const {
    if (m_bytes.size() < kHeaderSize) return {};
    return {m_bytes[kLengthSize], m_bytes[kLengthSize + 1]};
}

Packet& Packet::writeString(std::string_view text) {
    const std::u16string units = CHARtoTCHAR(text);
    const std::size_t size = units.size() * sizeof(char16_t);
    return writeU16(size).addBuffer(units.data(), size);
}

Packet& Packet::addBuffer(const void* bytes, std::size_t size) {
    if (size == 0 || !fits(size)) return *this;
    // Writing inside the message overwrites without shrinking it: in a frame of 10 bytes, 2 bytes
    // at position 4 leave 10, and at position 9 they make 11.
    m_bytes.resize(std::max({m_bytes.size(), m_cursor + size, kLengthSize}));
    std::memcpy(&m_bytes[m_cursor], bytes, size);
    m_cursor += size;

    const auto length = static_cast<std::uint16_t>(m_bytes.size());
    std::memcpy(m_bytes.data(), &length, sizeof length);
    return *this;
}

std::string Packet::readString() {
    const std::size_t size = readU16();
    const std::size_t taken = std::min(size, kMaxStringBytes);
    char16_t units[kMaxStringBytes / sizeof(char16_t)]{};
    if (!getBuffer(units, taken)) return {};
    // Of a 600-byte text the first 512 are kept; the other 88 are passed over so that the next
    // read starts behind the text.
    skip(size - taken);

    // A text ends at its first NUL, which is also where a message that was cut short ends.
    const std::u16string_view text(units, taken / sizeof(char16_t));
    return TCHARtoCHAR(text.substr(0, text.find(u'\0')));
}

bool Packet::getBuffer(void* bytes, std::size_t size) {
    const std::size_t present = std::min(size, remaining());
    m_short |= present < size || !fits(size);
    if (!fits(size)) return false;

    auto* out = static_cast<std::uint8_t*>(bytes);
    if (present > 0) std::memcpy(out, &m_bytes[m_cursor], present);
    std::fill(out + present, out + size, 0);
    m_cursor += size;
    return true;
}

void Packet::readOrZero(void* bytes, std::size_t size) {
    if (!getBuffer(bytes, size)) std::memset(bytes, 0, size);
}

Packet& Packet::skip(std::size_t size) {
    m_short |= size > remaining();
    // Compared by subtraction, since `m_cursor + size` could wrap for a huge size.
    m_cursor += std::min(size, kCapacity - 1 - m_cursor);
    return *this;
}

Packet& Packet::seek(std::size_t position) {
    m_cursor = std::min(position, kCapacity - 1);
    m_short = false;
    return *this;
}

std::vector<std::uint8_t> Packet::r_encrypt(const CipherKey& key) const {
    std::vector<std::uint8_t> frame = m_bytes;
    rc4_encrypt(key, encipheredPart(frame));
    return frame;
}

Packet Packet::r_decrypt(const CipherKey& key, std::vector<std::uint8_t> frame) {
    rc4_decrypt(key, encipheredPart(frame));
    Packet packet;
    packet.m_bytes = std::move(frame);
    packet.rewind();
    return packet;
}

}  // namespace kavo
