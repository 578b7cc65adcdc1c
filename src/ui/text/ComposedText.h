// Texts that the game composes in buffers of 200 bytes, which a longer text does not outgrow.
#pragma once

#include <string>

#include "core/data/TextConversion.h"
#include "ui/text/TextTable.h"

namespace kavo {

inline constexpr std::size_t kComposedTextBytes = 199;  // and the terminator

// A key's text used as a format, cut between characters where the buffer ends.
template <class... Args>
std::string composeKey(std::string_view key, const Args&... args) {
    return std::string(utf8Prefix(formatKey(key, args...), kComposedTextBytes));
}

}  // namespace kavo
