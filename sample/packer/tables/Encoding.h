// Turns rows into the bytes of a table file, by the layouts of TableLayouts.h.
#pragma once

#include <optional>

#include "packer/source/Value.h"

namespace kavo::packer {

struct FieldLayout {
    std::string name;  // empty for padding
    std::string type;
    // Outermost first; none stands for a counted list.
    std::vector<std::optional<std::size_t>> repeats;
    bool isKey = false;
};

std::vector<FieldLayout> parseFields(std::string_view fields);

// The count and the rows of one table. What a row leaves out is zero; a field that the layout lacks, a value that does
// not fit and a repeated key are errors.
std::string encodeTable(const FieldLayout& table, const Value& rows);

}  // namespace kavo::packer
