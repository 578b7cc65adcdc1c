#include "scene/Layer.h"

#include "scene/Director.h"

namespace kavo {

Ref<Layer> Layer::create() {
    return makeRef<Layer>();
}

Layer::Layer() {
    Node::setContentSize(kDesignSize);
    Node::setAnchorPoint(kAnchorCenter);
    setPositionIgnoresAnchor(true);
}

void Layer::onEnter() {
    // Before the children, so that they come first among equal priorities.
    Director::instance().touches().addLayer(*this);
    Node::onEnter();
}

void Layer::onExit() {
    Director::instance().touches().removeLayer(*this);
    Node::onExit();
}

}  // namespace kavo
