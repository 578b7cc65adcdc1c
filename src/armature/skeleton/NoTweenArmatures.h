// The armatures that were drawn frame by frame, whose bones must never interpolate.
#pragma once

#include <string_view>

namespace kavo::VORA::VOArmature {

bool isNoTweenArmature(std::string_view armatureName);

}  // namespace kavo::VORA::VOArmature
