// The widgets in which a screen shows one summon beast, by their tags.
#pragma once

#include <optional>

#include "equipment/beasts/BeastRules.h"

namespace kavo {

class Node;

struct BeastCard {
    // Aligns the widgets, once the layout is loaded, and empties them.
    void prepare(Node& screen) const;
    // Empties all but the picture.
    void clear(Node& screen) const;
    // What a missing table row would have supplied stays empty.
    void show(Node& screen, const Summmon& beast) const;

    struct Details {
        int expBar;
        int description;
    };

    int name;
    int level;
    int skillValue;
    int energy;
    int skillIcon;
    int picture;
    BeastPicture pictureKind;
    std::optional<Details> details;
    float skillValueWidth = 67;
    float energyWidth = 68;
    // The skill icon takes only the texture of its picture and keeps the rectangle of its layout.
    bool iconKeepsRect = false;
};

}  // namespace kavo
