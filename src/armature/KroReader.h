// Decodes the compact armature format (".kro").
#pragma once

#include <optional>
#include <string_view>

#include "armature/ArmatureData.h"

namespace kavo::VORA::VOArmature {

// Nothing for a file that is cut short, holds values that cannot be played or more records than any armature needs. A
// repeated bone name ends the file there.
std::optional<ArmatureFile> readKro(std::string_view bytes);

}  // namespace kavo::VORA::VOArmature
