// Pictures made from recipes, such as "button 120x48 gold: Sell".
// The pack's README lists the styles and their settings.
#pragma once

#include "packer/pictures/Image.h"
#include "packer/source/Value.h"

namespace kavo::packer {

class Pack;

// Paints at the recipe's own "size", or at the one given.
Image paintPicture(const Value& recipe);
Image paintPicture(const Value& recipe, int width, int height);

// Declares the packaged picture `name`.
void addPicture(Pack& pack, const std::string& name, const Value& recipe);

// Declares the pictures of "pictures/*.json".
void writePictures(Pack& pack);

}  // namespace kavo::packer
