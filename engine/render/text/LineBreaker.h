// Breaks UTF-8 text into lines: at "\n", after spaces and around Chinese characters, and inside a word only when it
// is too long for a line of its own. Characters are as `utf8CharacterEnd` divides them.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kavo {

// A wrapped line loses the spaces at its end and always takes at least one character. After `maxLines` lines the
// rest of the text is left out. Each line is measured only as far as it reaches, so that a word of any length costs
// time in proportion to it.
std::vector<std::string> breakLines(std::string_view text, const std::function<bool(std::string_view)>& fits,
                                    std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// The length of the longest start of `text` that fits and ends between two characters; 0 when not even the first
// character fits. It too measures no further than the start reaches.
std::size_t fittingStart(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace kavo
