// The fixtures of tests that start in the main state: logged in over the real socket, without the logo and the login
// screens, and with the start-up replies in.
//
//     TEST_F(MainTest, ...) {                  // the veteran, in the lobby
//         tapBar(LAYER_SHOP);
//         editAccount([](server::Account& account) { account.crystals = 0; });
//
//     TEST_F(EnterMainTest, ...) {             // an account that the test prepares
//         enterAsNewcomer([](server::Account& account) { account.mapStars[1001] = 3; });
#pragma once

#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "server/Account.h"
#include "support/SceneTest.h"

namespace kavo::test {

// `scene`, `show` and `deliver` work on the real main state.
class EnterMainTest : public SceneTest {
public:
    // The finished guides that leave a newcomer free to tap anywhere.
    static constexpr std::uint32_t kAllGuides = ~0U;

    void enterAsVeteran(const AccountEdit& edit = {});
    // A player who has just been through the opening: a first team, no stars, and every guide still to come.
    void enterAsNewcomer(const AccountEdit& edit = {});

    // Taps an entry of the main bar once the bar takes taps, and runs the frame that removes the old screen.
    void tapBar(LayerTag entry);

    static CStateMain& state() { return *mainState(); }
    static CLayerMain& frame() { return *mainFrame(); }

protected:
    void SetUp() override;
};

// The requests of the start-up are forgotten, so `sent` tells only of the test's own.
class MainTest : public EnterMainTest {
protected:
    // An override may change the veteran's account before it enters.
    virtual void prepare(server::Account&) {}

    void SetUp() override;
};

}  // namespace kavo::test
