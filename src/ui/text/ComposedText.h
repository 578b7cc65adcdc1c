// Texts that the game composes in buffers of a fixed size, which a longer text does not outgrow.
#pragma once

#include <string>

#include "core/data/TextConversion.h"
#include "ui/text/TextTable.h"

namespace kavo {

inline constexpr std::size_t kComposedTextBytes = 199;  // and the terminator of a 200-byte buffer

// A key's text used as a format, cut between characters where `bytes` end.
template <class... Args>
std::string composeKeyWithin(std::size_t bytes, std::string_view key, const Args&... args) {
    return std::string(utf8Prefix(formatKey(key, args...), bytes));
}

// The same in the 200 bytes that most texts are composed in.
template <class... Args>
std::string composeKey(std::string_view key, const Args&... args) {
    return composeKeyWithin(kComposedTextBytes, key, args...);
}

}  // namespace kavo
