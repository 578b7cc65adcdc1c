// MD5 digests (RFC 1321) in lower-case hexadecimal, as the updater's lists hold them.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

std::string md5Digest(std::string_view bytes);

// An empty text when the file cannot be read.
std::string FileDigest(const std::string& path);

}  // namespace kavo
