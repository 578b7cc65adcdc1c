// The arithmetic in table sources: "hero.attack * (100 + 8 * level) / 100", "names[n % 3]", "n == 5 ? boss : foe".
#pragma once

#include <functional>

#include "packer/source/Value.h"

namespace kavo::packer {

// What a name stands for, or null. The value outlives the evaluation.
using Names = std::function<const Value*(std::string_view)>;

// A whole number, or a reference to a named value or to a piece of one.
struct Operand {
    std::int64_t number = 0;
    const Value* value = nullptr;

    std::int64_t integer() const { return value ? value->integer() : number; }
    std::string text() const { return value ? value->text() : std::to_string(number); }
};

// Errors are reported at `origin`.
Operand evaluate(std::string_view expression, const Names& names, const Value& origin);

// Replaces each "{expression}" in a text. A text that is one expression and nothing else may give a list or an object.
Value fillIn(const Value& text, const Names& names);

}  // namespace kavo::packer
