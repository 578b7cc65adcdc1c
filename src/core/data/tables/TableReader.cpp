#include "core/data/tables/TableReader.h"

namespace kavo {

void TableReader::read(FixedText field) {
    field.text = take(field.size).c_str();
}

std::string TableReader::take(std::size_t size) {
    if (m_stream.remaining() < size) return {};
    std::string bytes(size, '\0');
    for (char& byte : bytes) m_stream >> byte;
    return bytes;
}

}  // namespace kavo
