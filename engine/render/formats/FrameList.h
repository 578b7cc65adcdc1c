// Reads a frame list: an XML property list whose "frames" dictionary says where each picture lies in a sheet.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "render/SpriteFrame.h"

namespace kavo {

// The frames, still without their texture; nothing when the list is corrupt.
std::optional<std::vector<SpriteFrame>> parseFrameList(std::string_view xml);

}  // namespace kavo
