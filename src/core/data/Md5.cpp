/*
 * Computes MD5 digests through OpenSSL's EVP interface, for bytes in memory or for a file read
 * block by block. Both functions feed a local Md5 object and finish it once; a failed step is
 * remembered in m_good and comes out as an empty text.
 */
#include "core/data/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace kavo {
namespace {

class Md5 {
public:
    void add(std::string_view bytes) {
        m_good = m_good && EVP_DigestUpdate(m_context.get(), bytes.data(), bytes.size());
    }

    std::string finish() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned size = 0;
        if (!m_good || !EVP_DigestFinal_ex(m_context.get(), digest, &size)) return {};
        // Two digits for each byte, so 0x0A gives "0a" and the 16 bytes give 32 characters.
        return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    // Must stay declared after m_context: members are initialized in that order, and this one uses
    // the context.
    bool m_good = m_context && EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr);
};

}  // namespace

std::string md5Digest(std::string_view bytes) {
    Md5 md5;
    md5.add(bytes);
    return md5.finish();
}

std::string FileDigest(const std::string& path) {
    // Not blocking, so that a pipe is not waited for; only a regular file has a digest.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat status {};
    if (file < 0) return {};
    Md5 md5;
    char block[1024];
    const bool regular = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    ssize_t count = -1;
    while (regular) {
        count = ::read(file, block, sizeof block);
        if (count > 0) {
            md5.add({block, static_cast<std::size_t>(count)});
        } else if (count == 0 || errno != EINTR) {
            // An interrupted read (EINTR) does not get here but is tried again.
            break;
        }
    }
    ::close(file);
    // The count is 0 only when the end was reached, so a partly read file gives no digest.
    return count == 0 ? md5.finish() : std::string();
}

}  // namespace kavo
