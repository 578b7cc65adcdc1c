#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

constexpr std::int64_t kLongestRange = 10000;

void appendRange(std::vector<std::string>& result, const std::string& from, const std::string& to,
                 const Value& origin) {
    const std::int64_t first = Value(Value::Kind::Text, origin.where(), from).integer();
    const std::int64_t last = Value(Value::Kind::Text, origin.where(), to).integer();
    if (last < first || last - first > kLongestRange) origin.fail("bad range " + from + ".." + to);

    const std::size_t width = from.starts_with('0') ? from.size() : 0;
    for (std::int64_t number = first; number <= last; ++number) {
        std::string& digits = result.emplace_back(std::to_string(number));
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    }
}

// The group that the digit at `index` stands for, if it is one.
const Choice* groupAt(std::string_view text, std::size_t index, const Choices& choices) {
    if (index >= text.size()) return nullptr;
    const auto group = static_cast<std::size_t>(text[index] - '1');
    return group < choices.size() ? &choices[group] : nullptr;
}

std::string pick(std::string_view text, const Choices& choices) {
    if (text.find('|') == std::string_view::npos) return std::string(text);
    const Choice* named = text.size() > 1 && text[1] == ':' ? groupAt(text, 0, choices) : nullptr;
    const std::vector<std::string> options = split(text.substr(named ? 2 : 0), '|');
    return options[(named ? *named : choices.front()).position % options.size()];
}

std::string fillIn(std::string text, const Choices& choices) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const Choice* choice = groupAt(text, at + 1, choices);
        if (choice) text.replace(at, 2, choice->text);
        at += choice ? choice->text.size() : 1;
    }
    return text;
}

void expandRest(const std::string& name, std::string_view rest, const Value& value, Choices& choices,
                std::vector<NamedValue>& results) {
    const std::size_t open = rest.find('{');
    if (open == std::string_view::npos) {
        results.push_back({name + std::string(rest), vary(value, choices)});
        return;
    }
    const std::size_t close = rest.find('}', open);
    if (close == std::string_view::npos) value.fail("the pattern lacks a '}'");

    std::size_t position = 0;
    for (const std::string& text : alternatives(rest.substr(open + 1, close - open - 1), value)) {
        choices.push_back({text, position++});
        expandRest(name + std::string(rest.substr(0, open)) + text, rest.substr(close + 1), value, choices, results);
        choices.pop_back();
    }
}

}  // namespace

std::vector<std::string> alternatives(std::string_view group, const Value& origin) {
    std::vector<std::string> result;
    for (const std::string& item : split(group, ',')) {
        if (const std::size_t dots = item.find(".."); dots != std::string::npos) {
            appendRange(result, item.substr(0, dots), item.substr(dots + 2), origin);
        } else {
            result.push_back(item);
        }
    }
    return result;
}

Value vary(const Value& value, const Choices& choices) {
    if (choices.empty()) return value;
    if (value.isScalar()) return {value.kind(), value.where(), fillIn(pick(value.text(), choices), choices)};
    Value result(value.kind(), value.where());
    for (const Value& item : value.items()) result.append(vary(item, choices), item.key());
    return result;
}

std::vector<NamedValue> expand(std::string_view pattern, const Value& value) {
    std::vector<NamedValue> results;
    Choices choices;
    expandRest({}, pattern, value, choices, results);
    return results;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces = split(text, ' ');
    std::erase(pieces, "");
    return pieces;
}

}  // namespace kavo::packer
