// The pictures that stand for a player, by the head-icon index that the server sends.
#pragma once

#include "ui/text/Format.h"

namespace kavo {

inline std::string headIconPicture(std::uint32_t icon) {
    return formatText("headicon/headicon_%d.png", icon + 1);
}

inline std::string smallHeadIconPicture(std::uint32_t icon) {
    return formatText("headicon/headicon_%ds.png", icon + 1);
}

}  // namespace kavo
