// The size of an XML text in elements, counted before it is parsed, so that a file of millions is refused before
// anything is built of it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kavo::xml {

// Every "<" that may open an element counts: comments and declarations do not, and counting one too many (inside a
// comment, say) is harmless.
bool hasAtMostElements(std::string_view text, std::size_t limit);

}  // namespace kavo::xml
