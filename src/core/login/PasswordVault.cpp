/*
 * Seals a password under a key kept in the app's folder and opens it again. Sealing makes the key
 * if there is none, puts a random head before the password, enciphers in place and returns hex
 * digits. Opening reverses these steps, and any failure on either way gives an empty string.
 */
#include "core/login/PasswordVault.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>

#include "core/Owned.h"
#include "files/Files.h"

namespace kavo {
namespace {

// A protected password is the nonce, the tag and the enciphered text, in that order.
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// Also the shortest sealed text that can be opened: 28 bytes, which hold an empty password.
constexpr std::size_t kHeadSize = kNonceSize + kTagSize;

// The numbers are those that EVP_CipherInit_ex takes for its direction.
enum Direction { kDecipher = 0, kEncipher = 1 };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bytesOf(bytes), static_cast<int>(count)) != 1) return std::nullopt;
    return bytes;
}

std::string keyPath() {
    return files::writableFolder() + "login.key";
}

std::optional<std::string> storedKey() {
    const auto key = files::read(keyPath(), kKeySize);
    // A key file of another size counts as no key, and sealing then replaces it.
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> storedOrNewKey() {
    if (auto key = storedKey()) return key;
    const auto key = randomBytes(kKeySize);
    // The key is used only once it is stored; otherwise the next run could not open what it
    // sealed.
    return key && files::replace(keyPath(), *key, files::Access::OwnerOnly) ? key : std::nullopt;
}

// Works in place on the text behind the head. Enciphering fills in the tag; deciphering fails unless it matches.
bool applyCipher(Direction direction, std::string key, std::string& sealed) {
    unsigned char* nonce = bytesOf(sealed);
    unsigned char* tag = nonce + kNonceSize;
    unsigned char* text = nonce + kHeadSize;
    // The caller ensures that `sealed` holds at least the head, or this subtraction would wrap.
    int length = static_cast<int>(sealed.size() - kHeadSize);

    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> owner(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX* cipher = owner.get();
    // The order matters: deciphering needs the expected tag before the final call, which checks
    // it, while enciphering has a tag to fetch only after that call. The nonce has GCM's default
    // length of 12 bytes, so no length is set.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), nonce, direction) == 1 &&
           (direction == kEncipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1) &&
           EVP_CipherUpdate(cipher, text, &length, text, length) == 1 &&
           EVP_CipherFinal_ex(cipher, text + length, &length) == 1 &&
           (direction == kDecipher || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1);
}

std::string toHex(std::string bytes) {
    std::string hex(2 * bytes.size(), '\0');
    const bool done =
        OPENSSL_buf2hexstr_ex(hex.data(), hex.size() + 1, nullptr, bytesOf(bytes), bytes.size(), '\0') == 1;
    return done ? hex : std::string();
}

std::string fromHex(const std::string& hex) {
    std::string bytes(hex.size() / 2, '\0');
    return OPENSSL_hexstr2buf_ex(bytesOf(bytes), bytes.size(), nullptr, hex.c_str(), '\0') == 1 ? bytes : std::string();
}

}  // namespace

std::string protectPassword(std::string_view password) {
    const auto key = storedOrNewKey();
    // Random bytes fill the whole head. The first 12 stay as a fresh nonce, so the same password
    // seals differently each time; the other 16 are overwritten by the tag. An 8-character
    // password gives 36 bytes, or 72 digits.
    auto sealed = randomBytes(kHeadSize);
    if (!key || !sealed) return {};
    sealed->append(password);
    return applyCipher(kEncipher, *key, *sealed) ? toHex(*sealed) : std::string();
}

std::string revealPassword(const std::string& protectedText) {
    // No key is made here, since a new one could not open an old text.
    const auto key = storedKey();
    std::string sealed = fromHex(protectedText);
    if (!key || sealed.size() < kHeadSize || !applyCipher(kDecipher, *key, sealed)) return {};
    return sealed.substr(kHeadSize);
}

}  // namespace kavo
