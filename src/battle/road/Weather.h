// The rain, snow or sparks that drift over a map.
#pragma once

#include "render/ParticleSystem.h"

namespace kavo {

// Null for kind 0, which is fair weather.
Ref<ParticleSystem> createWeather(int kind);

}  // namespace kavo
