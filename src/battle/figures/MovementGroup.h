// Figures and effects come with a varying number of the movements of a numbered group.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "armature/CAnim.h"

namespace kavo {

// As many of the group's first names as the animation has movements of that group. A gap goes unnoticed.
inline std::span<const std::string_view> movementsOfGroup(const CAnim& anim, std::span<const std::string_view> group) {
    return group.first(std::ranges::count_if(group, [&](std::string_view name) { return anim.hasMovement(name); }));
}

}  // namespace kavo
