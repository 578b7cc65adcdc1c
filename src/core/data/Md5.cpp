#include "core/data/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>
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
        return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
    }

private:
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> m_context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    bool m_good = m_context && EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr);
};

}  // namespace

std::string md5Digest(std::string_view bytes) {
    Md5 md5;
    md5.add(bytes);
    return md5.finish();
}

std::string FileDigest(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Md5 md5;
    char block[1024];
    while (file) {
        file.read(block, sizeof block);
        md5.add({block, static_cast<std::size_t>(file.gcount())});
    }
    return file.eof() ? md5.finish() : std::string();
}

}  // namespace kavo
