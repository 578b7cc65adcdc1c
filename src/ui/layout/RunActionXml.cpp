/*
 * Turns each pair of neighbouring key frames into one timed step and runs the steps on the node as
 * a sequence.
 */
#include "actions/Actions.h"
#include "scene/Node.h"
#include "ui/layout/LoadXml.h"
#include "ui/layout/XmlAsset.h"

namespace kavo {

void RunActionXml(std::string_view file, Node* node, bool repeatForever) {
    const XmlAsset asset(file);
    const std::vector<XmlElement> keys = asset.elements();
    if (!node || keys.size() < 2) return;

    std::vector<Ref<Action>> steps;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const XmlElement& key = keys[i];
        // Key times are absolute, so keys at 500 and 800 give a step of 0.3 seconds. The first key
        // supplies only its time: its position, scale and angle are not applied.
        const float seconds = (key.real("Time") - keys[i - 1].real("Time")) / 1000;
        steps.push_back(act::spawn({act::moveTo(seconds, {key.real("PosX"), kDesignSize.height - key.real("PosY")}),
                                    act::scaleTo(seconds, key.real("ScaleX", 1), key.real("ScaleY", 1)),
                                    act::rotateTo(seconds, key.real("Angle"))}));
    }
    const Ref<Action> action = act::sequence(std::move(steps));
    node->runAction(repeatForever ? act::repeatForever(action) : action);
}

}  // namespace kavo
