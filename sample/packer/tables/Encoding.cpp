#include "packer/tables/Encoding.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "packer/source/Pattern.h"
#include "packer/tables/TableLayouts.h"

namespace kavo::packer {
namespace {

using Fields = std::vector<FieldLayout>;

FieldLayout parseField(std::string_view word) {
    if (std::isdigit(static_cast<unsigned char>(word.front())))
        return {.type = "u8", .repeats = {std::stoul(std::string(word))}};

    const bool isKey = word.starts_with('*');
    const std::vector<std::string> nameAndType = split(word.substr(isKey), ':');
    const std::vector<std::string> pieces = split(nameAndType.front(), '[');
    FieldLayout field{pieces.front(), nameAndType.size() > 1 ? nameAndType.back() : "u32", {}, isKey};
    for (auto size = pieces.begin() + 1; size != pieces.end(); ++size) {
        field.repeats.push_back(*size == "]" ? std::nullopt : std::optional(std::stoul(*size)));
    }
    return field;
}

// Null for a type that is no record.
const Fields* recordOf(const std::string& type) {
    static const auto records = [] {
        std::map<std::string_view, Fields> all;
        for (const RecordLayout& record : recordLayouts()) all[record.name] = parseFields(record.fields);
        return all;
    }();
    const auto found = records.find(type);
    return found == records.end() ? nullptr : &found->second;
}

// The value of each field, or null. A row is an object, or a list of the named fields in order.
std::vector<const Value*> cellsOf(const Fields& fields, const Value& row) {
    std::vector<const Value*> cells(fields.size());
    auto next = fields.begin();
    for (const Value& cell : row.items()) {
        if (row.isObject() && cell.key().starts_with('_')) continue;
        const auto field = row.isObject() ? std::ranges::find(fields, cell.key(), &FieldLayout::name)
                                          : std::find_if(next, fields.end(), [](auto& f) { return !f.name.empty(); });
        if (field == fields.end())
            cell.fail(row.isObject() ? "unknown field \"" + cell.key() + '"' : "too many values");
        cells[field - fields.begin()] = &cell;
        next = field + 1;
    }
    return cells;
}

class Encoder {
public:
    // A null value is written as zero.
    void write(const FieldLayout& field, const Value* value, std::size_t depth = 0) {
        if (depth == field.repeats.size()) return writeOne(field.type, value);

        const std::size_t given = value ? value->items().size() : 0;
        const std::size_t count = field.repeats[depth].value_or(given);
        if (given > count) value->fail(field.name + " takes at most " + std::to_string(count) + " values");
        if (!field.repeats[depth]) writeNumber(count, 4);
        for (std::size_t i = 0; i < count; ++i) write(field, i < given ? &value->items()[i] : nullptr, depth + 1);
    }

    void writeRecord(const Fields& fields, const Value* row) {
        const auto cells = row ? cellsOf(fields, *row) : std::vector<const Value*>(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) write(fields[i], cells[i]);
    }

    void writeNumber(std::int64_t number, int size) {
        for (int i = 0; i < size; ++i) m_bytes.push_back(static_cast<char>(number >> 8 * i));
    }

    const std::string& bytes() const { return m_bytes; }

private:
    void writeOne(const std::string& type, const Value* value) {
        if (const Fields* record = recordOf(type)) return writeRecord(*record, value);
        if (type == "string") return writeText(value, (value ? value->text().size() : 0) + 1);
        if (type.starts_with("text")) return writeText(value, std::stoul(type.substr(4)));

        const int bits = std::stoi(type.substr(1));
        const std::int64_t number = value ? value->integer() : 0;
        const std::int64_t limit = std::int64_t{1} << bits;
        if (number >= limit || number < -limit / 2) value->fail(value->text() + " does not fit in " + type);
        writeNumber(number, bits / 8);
    }

    void writeText(const Value* value, std::size_t size) {
        const std::string text = value ? value->text() : "";
        if (text.size() >= size) value->fail('"' + text + "\" is longer than " + std::to_string(size - 1) + " bytes");
        m_bytes.append(text).append(size - text.size(), '\0');
    }

    std::string m_bytes;
};

}  // namespace

std::vector<FieldLayout> parseFields(std::string_view fields) {
    Fields result;
    for (const std::string& word : words(fields)) result.push_back(parseField(word));
    return result;
}

std::string encodeTable(const FieldLayout& table, const Value& rows) {
    Encoder encoder;
    const Fields* record = recordOf(table.type);
    if (!record || std::ranges::none_of(*record, &FieldLayout::isKey)) {
        encoder.write(table, &rows);
        return encoder.bytes();
    }

    const std::string& key = std::ranges::find_if(*record, &FieldLayout::isKey)->name;
    std::map<std::int64_t, const Value*> ordered;
    for (const Value& row : rows.items()) {
        const auto [entry, isNew] = ordered.emplace(row.at(key).integer(), &row);
        if (!isNew) row.fail(key + ' ' + row.at(key).text() + " is already used at " + entry->second->where());
    }
    encoder.writeNumber(std::ssize(ordered), 4);
    for (const auto& [id, row] : ordered) encoder.writeRecord(*record, row);
    return encoder.bytes();
}

}  // namespace kavo::packer
