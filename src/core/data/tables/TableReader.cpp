#include "core/data/tables/TableReader.h"

namespace kavo {

void TableReader::read(FixedText field) {
    // The text ends at its first NUL, or fills the field.
    const std::string bytes = take(field.size);
    field.text.assign(bytes, 0, bytes.find('\0'));
    m_stream.chargeText(field.text);
}

std::string TableReader::take(std::size_t size) {
    if (m_stream.remaining() < size) return {};
    std::string bytes(size, '\0');
    for (char& byte : bytes) m_stream >> byte;
    return bytes;
}

}  // namespace kavo
