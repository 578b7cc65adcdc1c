// The RC4 stream cipher, which the protocol applies to every frame with a fresh key schedule.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kavo {

using CipherKey = std::array<std::uint8_t, 8>;

// Both work in place, and do nothing when the key is empty.
void rc4_encrypt(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes);
void rc4_decrypt(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes);

}  // namespace kavo
