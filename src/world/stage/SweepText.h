// Puts the passes of a sweep into words.
#pragma once

#include <string>
#include <vector>

#include "base/Color.h"

namespace kavo {

struct SdStruct;

struct TextRun {
    std::string text;
    Color color;
};

// The lines of the first `shown` passes. Whatever has no row in the tables is left out.
std::vector<TextRun> describeSweep(const std::vector<SdStruct>& passes, std::size_t shown);

}  // namespace kavo
