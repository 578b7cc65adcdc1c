// An element of a layout's source, with its attributes as values that know their line.
#pragma once

#include "packer/source/Value.h"

namespace kavo::packer {

struct Element {
    std::string name;
    Value attributes;
    std::vector<Element> children;
};

// The root element. `file` is only for messages. Throws SourceError on bad syntax.
Element parseXml(const std::string& text, const std::string& file);
std::string printXml(const Element& root);

}  // namespace kavo::packer
