// The pictures that rigs are made of.
#pragma once

#include "packer/rigs/Rig.h"
#include "packer/source/Value.h"

namespace kavo::packer::pieces {

PartPicture fromRecipe(const Value& recipe, Vec size);
PartPicture emoji(const std::string& emoji, double size);
PartPicture word(const std::string& caption, const std::string& tone, Vec size);
// A face. An emoji that comes with shoulders has them rounded off and is drawn larger.
PartPicture head(const std::string& emoji, double size);

PartPicture halo(const std::string& tone, Vec size);
PartPicture mote(const std::string& tone, double size);
PartPicture star(const std::string& tone, double size);
PartPicture ring(const std::string& tone, Vec size);
PartPicture rays(const std::string& tone, double size);
PartPicture arc(const std::string& tone, double size);
PartPicture band(const std::string& tone, Vec size);

PartPicture shadow(Vec size);
PartPicture tunic(const std::string& tone);
PartPicture cape(const std::string& tone);
PartPicture arm(const std::string& tone);
PartPicture leg();
PartPicture chestBox(const std::string& tone);
PartPicture chestLid(const std::string& tone);

}  // namespace kavo::packer::pieces
