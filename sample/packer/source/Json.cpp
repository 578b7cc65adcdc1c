#include "packer/source/Json.h"

#include <nlohmann/json.hpp>

namespace kavo::packer {
namespace {

using Kind = Value::Kind;

struct Position {
    int line = 1;
    // The parser reads one character past a number, which may be the end of its line.
    int tokenLine = 1;
};

// The parser does not tell where it is, so its input counts the lines.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* next;
    Position* position;

    reference operator*() const { return *next; }
    bool operator==(const CountingIterator&) const = default;
    CountingIterator& operator++() {
        position->tokenLine = position->line;
        if (*next++ == '\n') ++position->line;
        return *this;
    }
};

class Builder final : public nlohmann::json::json_sax_t {
public:
    Builder(const std::string& file, const Position& position) : m_file(file), m_position(position) {}

    Value takeResult() { return std::move(m_document.items().front()); }

    bool null() override { return add(Kind::Text); }
    bool boolean(bool value) override { return add(Kind::Number, value ? "1" : "0"); }
    bool number_integer(number_integer_t value) override { return add(Kind::Number, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Kind::Number, std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return add(Kind::Number, text); }
    bool string(string_t& text) override { return add(Kind::Text, text); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return add(Kind::Object); }
    bool start_array(std::size_t) override { return add(Kind::List); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override {
        m_key = name;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string message = error.what();
        throw SourceError(where(), message.substr(message.find(": ") + 2));
    }

private:
    std::string where() const { return m_file + ':' + std::to_string(m_position.tokenLine); }

    bool add(Kind kind, std::string text = {}) {
        Value& value = m_open.back()->append(Value(kind, where(), std::move(text)), std::exchange(m_key, {}));
        if (!value.isScalar()) m_open.push_back(&value);
        return true;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    const std::string& m_file;
    const Position& m_position;
    Value m_document{Kind::List, {}};
    std::vector<Value*> m_open{&m_document};
    std::string m_key;
};

}  // namespace

Value parseJson(std::string_view text, const std::string& file) {
    Position position;
    Builder builder(file, position);
    nlohmann::json::sax_parse(CountingIterator{text.data(), &position},
                              CountingIterator{text.data() + text.size(), &position}, &builder,
                              nlohmann::json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.takeResult();
}

}  // namespace kavo::packer
