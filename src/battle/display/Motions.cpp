/*
 * Gives the fight's displays hidden sprites, blended effects and ready-made fades and moves to run
 * on their nodes.
 */
#include "battle/display/Motions.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/CLayerCombat.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {

Sprite* addHidden(Node& parent, std::string_view picture, const Rect& box) {
    Sprite* sprite = addSprite(&parent, picture, {.at = GetScreenPos(box)});
    sprite->setVisible(false);
    return sprite;
}

CEffect* addGlowingEffect(CLayerCombat& screen, std::string_view name, Point position, int z) {
    CEffect* effect = screen.initEffectbyName(name, position, z);
    effect->setAlphaBlend();
    return effect;
}

// Without the stop, the hide at the end of an earlier float could cut this one short. The fade and
// the two-second move run side by side, so a fade under two seconds hides the node before it
// reaches path[1].
void floatAgain(Node& node, const FloatPath& path, float fadeSeconds) {
    node.stopAllActions();
    node.setPosition(path[0]);
    node.setOpacity(255);
    node.setVisible(true);
    node.runAction(act::moveTo(2, path[1]));
    node.runAction(act::sequence({act::fadeOut(fadeSeconds), act::hide()}));
}

// Runs for 0.625 seconds in all and leaves the node transparent, not hidden or removed.
Ref<Action> popAndRise(Point end) {
    return act::sequence({act::fadeIn(0.05f), act::scaleTo(0.1f, 2), act::delay(0.075f), act::scaleTo(0.1f, 1),
                          act::spawn({act::fadeOut(0.3f), act::moveTo(0.3f, end)})});
}

void fadeOutWithChildren(Node& node) {
    node.runAction(act::fadeTo(0.1f, 0));
    for (const Ref<Node>& child : node.getChildren()) fadeOutWithChildren(*child);
}

}  // namespace kavo
