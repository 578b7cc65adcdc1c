// Breaks UTF-8 text into lines: at "\n", after spaces and around Chinese characters, and inside a word only when it
// is too long for a line of its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

// A wrapped line loses the spaces at its end and always takes at least one character.
std::vector<std::string> breakLines(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace kavo
