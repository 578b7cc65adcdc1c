/*
 * Enciphers bytes in place by XOR with a keystream drawn from a permutation of the 256 byte
 * values, which is set up anew from the key on each call.
 */
#include "core/net/Rc4.h"

#include <numeric>
#include <utility>

namespace kavo {
namespace {

using Permutation = std::array<std::uint8_t, 256>;

Permutation rc4_setup(std::span<const std::uint8_t> key) {
    Permutation state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The sum wraps at 256, so 200 + 100 becomes 44 and stays a valid index. An empty key
        // would divide by zero here; rc4_encrypt returns before that.
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    return state;
}

}  // namespace

void rc4_encrypt(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes) {
    if (key.empty()) return;
    Permutation state = rc4_setup(key);
    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (std::uint8_t& byte : bytes) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
    }
}

void rc4_decrypt(std::span<const std::uint8_t> key, std::span<std::uint8_t> bytes) {
    // The same keystream applied twice cancels out.
    rc4_encrypt(key, bytes);
}

}  // namespace kavo
