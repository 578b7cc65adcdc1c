// Texts that the social screens compose in buffers of a fixed size, which a longer text does not outgrow.
#pragma once

#include <string>

#include "core/data/TextConversion.h"
#include "ui/text/TextTable.h"

namespace kavo {

// A key's text used as a format, cut between characters where `bytes` end.
template <class... Args>
std::string composeKeyWithin(std::size_t bytes, std::string_view key, const Args&... args) {
    return std::string(utf8Prefix(formatKey(key, args...), bytes));
}

}  // namespace kavo
