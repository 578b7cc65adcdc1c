#include "core/data/tables/TableReader.h"

#include <algorithm>
#include <utility>

namespace kavo {

void TableReader::read(FixedText field) {
    // The text ends at its first NUL, or fills the field.
    std::string bytes = take(field.size);
    bytes.resize(std::min(bytes.find('\0'), bytes.size()));
    field.text = std::move(bytes);
}

std::string TableReader::take(std::size_t size) {
    if (m_stream.remaining() < size) return {};
    std::string bytes(size, '\0');
    for (char& byte : bytes) m_stream >> byte;
    return bytes;
}

}  // namespace kavo
