// Name patterns, by which one entry of a source stands for many: "a_{0..9}.png", "{01..12}", "{sword,bow}_{1..3,7}".
#pragma once

#include "packer/source/Value.h"

namespace kavo::packer {

struct NamedValue {
    std::string name;
    Value value;
};

// One result for each name of the pattern, the last group running fastest. In every text of `value`:
// - "$1" to "$9" become what that group stands for in the name;
// - "red|green|blue" picks by the position within the first group, starting over when it runs out, and
//   "2:red|green" picks by the second group.
// A pattern without groups gives its name and the value untouched.
std::vector<NamedValue> expand(std::string_view pattern, const Value& value);

// What one group stands for in one name.
struct Choice {
    std::string text;
    std::size_t position;
};
using Choices = std::vector<Choice>;

// The two halves of `expand`: the items of a group such as "1..3,7", and the value for one item of each group.
std::vector<std::string> alternatives(std::string_view group, const Value& origin);
Value vary(const Value& value, const Choices& choices);

// The pieces between the separators, empty ones too.
std::vector<std::string> split(std::string_view text, char separator);
// The pieces between spaces.
std::vector<std::string> words(std::string_view text);

}  // namespace kavo::packer
