// Characters of UTF-8 text, for every bound that counts them: any bytes at all divide into characters of at most four
// bytes, so that a count of characters bounds the bytes too.
#pragma once

#include <cstddef>
#include <string_view>

namespace kavo {

// Where the character that begins at `start` ends: after its lead byte and the continuation bytes that the lead calls
// for, where they are all there and make a valid character (no overlong form, no surrogate, nothing past U+10FFFF).
// Any other byte is a character of its own: a stray continuation byte, a lead whose character is cut short, a byte
// that never begins one.
std::size_t utf8CharacterEnd(std::string_view text, std::size_t start);

// The length of the first `count` characters of `text`, or of all of it when it has no more.
std::size_t utf8StartOfCharacters(std::string_view text, std::size_t count);

// The characters of the whole text.
std::size_t utf8CharacterCount(std::string_view text);

}  // namespace kavo
