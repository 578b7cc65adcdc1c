#include "packer/source/Value.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace kavo::packer {
namespace {

template <class Number>
bool parseWhole(const std::string& text, Number& result) {
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, result);
    return error == std::errc() && end == last;
}

}  // namespace

Value::Value(Kind kind, std::string where, std::string text)
    : m_kind(kind), m_where(std::move(where)), m_text(std::move(text)) {}

void Value::fail(const std::string& message) const {
    throw SourceError(m_where, m_key.empty() ? message : '"' + m_key + "\": " + message);
}

const std::string& Value::text() const {
    if (!isScalar()) fail("expected a text or a number");
    return m_text;
}

double Value::number() const {
    double result = 0;
    if (!parseWhole(text(), result)) fail("expected a number, not \"" + m_text + '"');
    return result;
}

std::int64_t Value::integer() const {
    std::int64_t result = 0;
    if (!parseWhole(text(), result)) fail("expected a whole number, not \"" + m_text + '"');
    return result;
}

bool Value::flag() const {
    return text() == "true" || (m_text != "false" && integer() != 0);
}

const std::vector<Value>& Value::items() const {
    if (isScalar()) fail("expected a list or an object");
    return m_items;
}

std::vector<Value>& Value::items() {
    std::as_const(*this).items();
    return m_items;
}

const Value* Value::find(std::string_view key) const {
    if (!isObject()) fail("expected an object");
    for (const Value& member : m_items) {
        if (member.m_key == key) return &member;
    }
    return nullptr;
}

const Value& Value::at(std::string_view key) const {
    const Value* member = find(key);
    if (!member) fail('"' + std::string(key) + "\" is missing");
    return *member;
}

std::string Value::text(std::string_view key, std::string_view fallback) const {
    const Value* member = find(key);
    return member ? member->text() : std::string(fallback);
}

double Value::number(std::string_view key, double fallback) const {
    const Value* member = find(key);
    return member ? member->number() : fallback;
}

std::int64_t Value::integer(std::string_view key, std::int64_t fallback) const {
    const Value* member = find(key);
    return member ? member->integer() : fallback;
}

bool Value::flag(std::string_view key, bool fallback) const {
    const Value* member = find(key);
    return member ? member->flag() : fallback;
}

void Value::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Value& member : items()) {
        if (std::ranges::find(keys, member.m_key) == keys.end()) member.fail("no such setting");
    }
}

Value& Value::append(Value item, std::string key) {
    item.m_key = std::move(key);
    return m_items.emplace_back(std::move(item));
}

void Value::set(std::string_view key, Value member) {
    std::string name(key);
    erase(name);
    append(std::move(member), std::move(name));
}

void Value::set(std::string_view key, std::string text) {
    set(key, Value(Kind::Text, m_where, std::move(text)));
}

void Value::erase(std::string_view key) {
    if (const Value* member = find(key)) m_items.erase(m_items.begin() + (member - m_items.data()));
}

std::string Value::dump() const {
    if (isScalar()) return std::to_string(m_text.size()) + '"' + m_text;

    std::vector<std::string> entries;
    for (const Value& item : m_items) entries.push_back(item.m_key + ':' + item.dump() + ',');
    if (isObject()) std::ranges::sort(entries);

    std::string result = "(";
    for (const std::string& entry : entries) result += entry;
    return result + ')';
}

}  // namespace kavo::packer
