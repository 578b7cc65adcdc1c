// The rigs that a recipe can name. The README beside the animation recipes describes their settings and motions.
#pragma once

#include "packer/rigs/Rig.h"
#include "packer/source/Value.h"

namespace kavo::packer {

// Figures stand on the origin.
Rig heroRig(const Value& recipe);
Rig creatureRig(const Value& recipe);
Rig chestRig(const Value& recipe);

// Things and lights are centred on it.
Rig propRig(const Value& recipe);
Rig bannerRig(const Value& recipe);
Rig pointerRig(const Value& recipe);
Rig burstRig(const Value& recipe);
Rig glowRig(const Value& recipe);
Rig ringRig(const Value& recipe);
Rig spinnerRig(const Value& recipe);
Rig sparkleRig(const Value& recipe);
Rig slashRig(const Value& recipe);
Rig projectileRig(const Value& recipe);

// The origin is the top-left corner of the screen.
Rig filmRig(const Value& recipe);

}  // namespace kavo::packer
