// Reads the settings that several rigs share.
#pragma once

#include "packer/rigs/Rig.h"
#include "packer/source/Value.h"

namespace kavo::packer {

// "size": 120 or "300x40".
Vec sizeOf(const Value& recipe, Vec fallback);
// [x, y].
Vec pointOf(const Value& recipe, std::string_view key, Vec fallback);
std::string toneOf(const Value& recipe);
int countOf(const Value& recipe, int fallback);

}  // namespace kavo::packer
