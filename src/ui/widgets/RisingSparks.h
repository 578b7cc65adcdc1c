// Sparks that drift up from the foot of the screen, as over a map's road or a spring of a higher level.
#pragma once

#include <string_view>

#include "render/ParticleSystem.h"

namespace kavo {

Ref<ParticleSystem> risingSparks(std::string_view picture);

}  // namespace kavo
