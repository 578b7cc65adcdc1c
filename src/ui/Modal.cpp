/*
 * Gives callers the running scene without their having to include the director.
 */
#include "ui/Modal.h"

#include "scene/Director.h"

namespace kavo {

Node* runningScene() {
    return Director::instance().getRunningScene();
}

}  // namespace kavo
