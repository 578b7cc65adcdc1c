/*
 * Derives a digest from a password and a salt with PBKDF2 and stores both as one text, so that a
 * later check can repeat the calculation with the same salt.
 */
#include "server/PasswordHash.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace kavo::server {
namespace {

// The number is not part of the stored text, so changing it makes existing hashes stop matching.
constexpr int kRounds = 20'000;

// The salt goes in as its hexadecimal text, not as raw bytes, so the part before the colon can be
// used again as it is.
std::string hashWithSalt(std::string_view password, std::string_view salt) {
    std::array<unsigned char, 32> digest;
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), kRounds,
                           EVP_sha256(), digest.size(), digest.data())) {
        throw std::runtime_error("cannot hash a password");
    }
    return fmt::format("{}:{:02x}", salt, fmt::join(digest, ""));
}

}  // namespace

std::string hashPassword(std::string_view password) {
    std::array<unsigned char, 16> salt;
    if (RAND_bytes(salt.data(), salt.size()) != 1) throw std::runtime_error("cannot draw a salt");
    return hashWithSalt(password, fmt::format("{:02x}", fmt::join(salt, "")));
}

bool matchesHash(std::string_view password, std::string_view hash) {
    // Without a colon the whole text is taken as the salt. The result is then longer than `hash`
    // and does not match.
    const std::string offered = hashWithSalt(password, hash.substr(0, hash.find(':')));
    // The sizes must agree first, because the comparison reads `hash.size()` bytes from both. Its
    // duration does not depend on where they differ.
    return offered.size() == hash.size() && CRYPTO_memcmp(offered.data(), hash.data(), hash.size()) == 0;
}

}  // namespace kavo::server
