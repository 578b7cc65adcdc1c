// Animations made from recipes, such as "anims/win_eft": {"rig": "banner", "caption": "Victory!"}.
#pragma once

#include "packer/source/Value.h"

namespace kavo::packer {

class Pack;

// Declares the ".kro", ".plist" and ".png" files of "anims/NAME", "effects/NAME" or "units/NAMEunit".
void addAnimation(Pack& pack, const std::string& path, const Value& recipe);

// Declares the animations of "animations/*.json".
void writeAnimations(Pack& pack);

}  // namespace kavo::packer
