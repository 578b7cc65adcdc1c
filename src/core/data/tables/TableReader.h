// Reads the fields of table rows from a packed data file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/data/File7zStream.h"

namespace kavo {

// A text that takes a fixed number of bytes in the file. One that fills them all has no NUL.
struct FixedText {
    std::string& text;
    std::size_t size;
};

// Bytes that the client has no use for.
struct Skip {
    std::size_t size;
};

class TableReader {
public:
    explicit TableReader(File7zStream& stream) : m_stream(stream) {}

    // Reads the fields in order. A field is a raw value, a string, a counted vector, one of the two types above, or a
    // row for which there is a `readRow(TableReader&, Row&)`.
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }

    // The fields of a record of fixed size, which is read whole or not at all.
    template <class... Fields>
    void record(std::size_t size, Fields&&... fields) {
        if (m_stream.remaining() >= size) (read(fields), ...);
    }

private:
    void read(FixedText field);
    void read(Skip field) { take(field.size); }

    template <class Item>
    void read(std::vector<Item>& items) {
        std::uint32_t count = 0;
        m_stream.readCount(count, sizeof(Item));
        items.assign(count, Item{});
        for (Item& item : items) read(item);
    }

    template <class Field>
    void read(Field& field) {
        if constexpr (requires { readRow(*this, field); }) {
            readRow(*this, field);
        } else {
            m_stream >> field;
        }
    }

    // Empty when fewer bytes are left.
    std::string take(std::size_t size);

    File7zStream& m_stream;
};

}  // namespace kavo
