// Which tables each file holds, and the fields of their rows in file order.
#pragma once

#include <span>
#include <string_view>

namespace kavo::packer {

struct TableFileLayout {
    std::string_view path;
    // Its tables, written like the fields of a record.
    std::string_view tables;
};

// Fields are separated by spaces. "name" is a 32-bit number; "name:type" has the type u8, u16, string, text40 (a fixed
// field of 40 bytes, or of any other size) or the name of a record. "name[6]" repeats six times and "name[]" is a
// counted list. A bare number stands for that many zero bytes. The field marked "*" orders a table and is unique in it.
struct RecordLayout {
    std::string_view name;
    std::string_view fields;
};

std::span<const TableFileLayout> tableFileLayouts();
std::span<const RecordLayout> recordLayouts();

}  // namespace kavo::packer
