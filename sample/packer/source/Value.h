// A value read from a source file, which remembers its file and line so that every complaint can name them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::packer {

// Reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& where, const std::string& message) : runtime_error(where + ": " + message) {}
};

// Numbers and truth values are kept as written and converted on demand, so a JSON number, an XML attribute and a
// text filled in from a pattern all read alike. Every accessor throws SourceError on a value of the wrong kind.
class Value {
public:
    enum class Kind { Text, Number, List, Object };

    Value() = default;
    Value(Kind kind, std::string where, std::string text = {});

    Kind kind() const { return m_kind; }
    bool isList() const { return m_kind == Kind::List; }
    bool isObject() const { return m_kind == Kind::Object; }
    bool isScalar() const { return !isList() && !isObject(); }
    // The name under which its object holds this value.
    const std::string& key() const { return m_key; }
    const std::string& where() const { return m_where; }
    [[noreturn]] void fail(const std::string& message) const;

    const std::string& text() const;
    double number() const;
    std::int64_t integer() const;
    bool flag() const;

    // The elements of a list or the members of an object, in the order of the source.
    const std::vector<Value>& items() const;
    std::vector<Value>& items();

    const Value* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const Value& at(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    double number(std::string_view key, double fallback) const;
    std::int64_t integer(std::string_view key, std::int64_t fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    // Catches misspelt members.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    Value& append(Value item, std::string key = {});
    void set(std::string_view key, Value member);
    void set(std::string_view key, std::string text);
    void erase(std::string_view key);

    // The content without positions and whatever the order of members: equal values give equal texts.
    std::string dump() const;

private:
    Kind m_kind = Kind::Object;
    std::string m_where;
    std::string m_key;
    std::string m_text;
    std::vector<Value> m_items;
};

}  // namespace kavo::packer
