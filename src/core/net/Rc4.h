// The RC4 stream cipher, which the protocol applies to every frame with a fresh key schedule.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kavo {

using CipherKey = std::array<std::uint8_t, 8>;

// The default of the initial-key setting: what client and server use until they have agreed on a key.
inline constexpr CipherKey kDefaultInitialKey{0x4B, 0x61, 0x76, 0x6F, 0x9D, 0x27, 0xE3, 0x58};

// Both work in place, and do nothing when the key is empty.
void rc4_encrypt(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes);
void rc4_decrypt(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes);

}  // namespace kavo
