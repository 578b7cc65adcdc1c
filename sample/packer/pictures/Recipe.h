// The short way to write a recipe: "button 120x48 gold 💰 font=18: Sell ; badge @70%,0,30%,40%: New".
#pragma once

#include "packer/source/Value.h"

namespace kavo::packer {

// Turns a text, or a list of a picture and its layers, into an object of settings; an object stays as it is.
Value readRecipe(const Value& source);

}  // namespace kavo::packer
