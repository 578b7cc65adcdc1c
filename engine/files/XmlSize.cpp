/*
 * Looks only at the character after each "<" and stops at the first one past the limit, without
 * parsing anything.
 */
#include "files/XmlSize.h"

namespace kavo::xml {

bool hasAtMostElements(std::string_view text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (next != '/' && next != '!' && next != '?' && ++count > limit) return false;
    }
    return true;
}

}  // namespace kavo::xml
