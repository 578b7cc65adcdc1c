// The root of what is on the screen. The director runs one at a time.
#pragma once

#include "scene/Node.h"

namespace kavo {

class Scene : public Node {
public:
    static Ref<Scene> create() { return makeRef<Scene>(); }

    Scene() {
        Node::setContentSize(kDesignSize);
        Node::setAnchorPoint(kAnchorCenter);
        setPositionIgnoresAnchor(true);
    }
};

}  // namespace kavo
