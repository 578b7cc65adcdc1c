// The fixture of tests for single widgets and dialogs: an empty running scene with the sample pack, the game's
// globals and all of `GameTest`'s ways to look and to touch, but none of the game's states and screens.
#pragma once

#include "scene/Scene.h"
#include "support/GameTest.h"

namespace kavo::test {

class SceneTest : public GameTest {
public:
    static constexpr const char* kAccount = "tester";
    static constexpr int kFirstServer = 1;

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
    // Loads the tables and enters the practice server as a veteran, so that requests are answered. It asks for none of
    // the player's data.
    void logIn();

    using AccountEdit = std::function<void(server::Account&)>;
    // Changes the account on the server; the client is not told.
    void editAccount(const AccountEdit& edit) { server().editAccount(kAccount, edit); }
    // A copy of it, once the server has handled all that was sent.
    server::Account account();

protected:
    void configure(desktop::Options& options) override;
    void SetUp() override;

    // Connects and logs in, but enters no game server yet.
    void connect();
};

}  // namespace kavo::test
