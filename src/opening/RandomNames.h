// The names that the game proposes to a new player: a first and a second part, from the tables of the client's edition.
#pragma once

#include <array>
#include <string>

namespace kavo {

using NameTable = std::array<std::string, 1040>;

// Simplified Chinese, traditional Chinese and English.
extern const NameTable name_cn, name_cn2, name_tw, name_tw2, name_en, name_en2;

// Seeds the random source with the time, so proposals within one second are the same. Empty for an unknown edition.
std::string randomName(int edition);

}  // namespace kavo
