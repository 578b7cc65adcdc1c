// Pieces of layout that several screens include, such as the frame of a dialog.
#pragma once

#include <map>

#include "packer/layouts/Element.h"

namespace kavo::packer {

class Pack;

class Fragments {
public:
    // Reads "fragments/*.xml". The attributes of a fragment's root are its parameters, with their defaults.
    explicit Fragments(Pack& pack);

    // The fragment that an include element names, with each "${parameter}" filled in and without the elements whose
    // "if" is then empty.
    Element instantiate(const Value& include) const;

private:
    std::map<std::string, Element> m_fragments;
};

}  // namespace kavo::packer
