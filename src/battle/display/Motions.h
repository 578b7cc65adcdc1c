// The small pieces and motions that the fight's displays share.
#pragma once

#include <string_view>

#include "base/Ref.h"
#include "battle/BattleLayout.h"

namespace kavo {

class Action;
class CEffect;
class CLayerCombat;
class Node;
class Sprite;

// A picture on a designer box, to be shown later.
Sprite* addHidden(Node& parent, std::string_view picture, const Rect& box = {});

// An effect of the screen that adds its light to what is behind it; hidden and still.
CEffect* addGlowingEffect(CLayerCombat& screen, std::string_view name, Point position, int z);

// Shows the node at the start of the path, along which it drifts for two seconds; it hides when it has faded. Whatever
// it was doing before stops.
void floatAgain(Node& node, const FloatPath& path, float fadeSeconds);

// How a damage number appears, and then fades on its way to `end`.
Ref<Action> popAndRise(Point end);

// For the nodes that make way for the closing panels.
void fadeOutWithChildren(Node& node);

}  // namespace kavo
