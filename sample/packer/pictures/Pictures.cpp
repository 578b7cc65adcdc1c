#include "packer/pictures/Pictures.h"

#include "packer/Pack.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {

Image paintPicture(const Value& recipe) {
    const std::vector<std::string> size = split(recipe.at("size").text(), 'x');
    if (size.size() != 2) recipe.fail("expected a size such as \"120x48\"");
    return paintPicture(recipe, std::stoi(size[0]), std::stoi(size[1]));
}

Image paintPicture(const Value&, int width, int height) {
    return {width, height};
}

void addPicture(Pack& pack, const std::string& name, const Value& recipe) {
    pack.add("assets/" + name, recipe.where(), recipe.dump(), [recipe] { return paintPicture(recipe).png(); });
}

void writePictures(Pack& pack) {
    pack.forEachEntry("pictures",
                      [&](const std::string& name, const Value& recipe) { addPicture(pack, name, recipe); });
}

}  // namespace kavo::packer
