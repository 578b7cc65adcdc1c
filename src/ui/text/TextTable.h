// The text table "string.xml": every text that the player reads, by key. It is loaded on first use.
#pragma once

#include <string>
#include <string_view>

#include "ui/text/Format.h"

namespace kavo {

// The text of `key`; empty, and noted as a missing asset, when the table lacks it.
std::string getStringByName(std::string_view key);

// The text of `key` used as a format: formatKey("dlg_equiped", heroName).
template <class... Args>
std::string formatKey(std::string_view key, const Args&... args) {
    return formatText(getStringByName(key), args...);
}

}  // namespace kavo
