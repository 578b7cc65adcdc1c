// An animation loaded from the effect folders by its name. It starts hidden.
#pragma once

#include "armature/CAnim.h"

namespace kavo {

class CEffect : public CAnim {
public:
    // A screen decoration from "anims/NAME". Never null.
    static Ref<CEffect> create(std::string_view name);
    // A battle or map effect from "effects/NAME/NAME"; null for an empty name.
    static Ref<CEffect> read(std::string_view name);

    // Shows the effect and plays its first movement from the start.
    void showOnce();
    void showLooping();
    // The same with the movement of that name; a name that the effect lacks plays nothing.
    void showOnce(std::string_view movement);
    void showLooping(std::string_view movement);

    void createEffect(std::string_view armatureName, std::string_view fileBase) { createAnim(armatureName, fileBase); }
};

}  // namespace kavo
