// A running, empty scene for tests of logic that need no drawing.
#pragma once

#include <gmock/gmock.h>

#include "scene/Director.h"

namespace kavo::test {

class SceneFixture : public testing::Test {
protected:
    // The members declared below are initialized before this body runs, so `scene` already exists
    // when the director gets it.
    SceneFixture() { director.runScene(scene); }
    ~SceneFixture() override { director.purge(); }

    void step(int frames = 1) {
        // Thirty frames make one second of scene time.
        for (int i = 0; i < frames; ++i) director.update(1.0f / 30);
    }

    void tap(Point location) {
        touches.touchBegan(location);
        touches.touchEnded(location);
    }

    Director& director = Director::instance();
    // Bound through `director`, which therefore has to be declared first.
    TouchDispatcher& touches = director.touches();
    Ref<Scene> scene = Scene::create();
    std::vector<std::string> events;
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return (arg - Point(x, y)).length() < 0.01f;
}

}  // namespace kavo::test
