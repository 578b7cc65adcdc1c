// Conversions between UTF-8, the UTF-16 of wire strings, and wide text.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

// UTF-8 to UTF-16. Stops at the first character outside the Basic Multilingual Plane, and at a malformed one.
std::u16string CHARtoTCHAR(std::string_view utf8);

// UTF-16 to UTF-8, unit by unit: each half of a surrogate pair becomes three bytes of its own.
std::string TCHARtoCHAR(std::u16string_view units);

// A value beyond the last code point becomes "?".
std::string WStrToUTF8(std::wstring_view text);

// In characters, as `utf8CharacterEnd` divides them: a byte that is no part of a valid character counts as one.
std::size_t utf8Length(std::string_view utf8);
// The whole characters, so divided, that fit into `bytes`.
std::string_view utf8Prefix(std::string_view utf8, std::size_t bytes);

}  // namespace kavo
