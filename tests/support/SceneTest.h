// The fixture of tests for single widgets and dialogs: an empty running scene with the sample pack, the game's
// globals and all of `GameTest`'s ways to look and to touch, but no logo, login or server.
#pragma once

#include "scene/Scene.h"
#include "support/GameTest.h"

namespace kavo::test {

class SceneTest : public GameTest {
public:
    // The scene of a bare state that has the main state's id and, like it, passes messages on to dialogs.
    Scene& scene() const;

    template <class T>
    T* show(const Ref<T>& node, int zOrder = 0) {
        return scene().addChild(node, zOrder);
    }

    // Hands a message to the dialogs as if it had come from the server.
    void deliver(Packet message);
    // Fills the configuration tables from the sample pack, as a login would.
    void loadTables();

protected:
    void configure(desktop::Options& options) override;
    void SetUp() override;
};

}  // namespace kavo::test
