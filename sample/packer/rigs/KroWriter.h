// Writes an animation in the compact armature format (".kro").
#pragma once

#include "packer/rigs/Atlas.h"

namespace kavo::packer {

// Each motion of the rig becomes a movement, in which the parts without a track are hidden. The parts' pictures are
// added to the atlas.
std::string writeKro(const std::string& armatureName, const Rig& rig, Atlas& atlas);

}  // namespace kavo::packer
