/*
 * Checks the way into the game and what outlasts a break in it: the logo and the states that
 * follow, a sound switch across a restart, and music across a stay in the background.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "audio/Audio.h"
#include "core/AppDelegate.h"
#include "core/SoundSwitches.h"
#include "core/platform/ShellValues.h"
#include "core/state/CLayerLogo.h"
#include "core/state/CStateMgr.h"
#include "support/GameTest.h"

namespace kavo::test {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheLogoShowsForSevenSecondsAndLeadsToTheLogin) {
    for (const char* folder : {"res", "Font", "Image", "DownLoad"}) {
        EXPECT_TRUE(std::filesystem::is_directory(dataFolder() + "game/" + folder)) << folder;
    }
    waitFor<CLayerLogo>(3);
    EXPECT_TRUE(heard("music/logo.mp3"));
    stepSeconds(2.5f);
    screenshot("logo-company");
    stepSeconds(2.4f);
    EXPECT_FALSE(sees(picture("logo/logo.png")));
    // By now 2.5 + 2.4 = 4.9 seconds have passed since the logo layer was found; at 6.9 the
    // picture must be fully opaque while the state is still Logo.
    stepSeconds(2);
    EXPECT_EQ(waitFor(picture("logo/logo.png"), 0).getOpacity(), 255);
    screenshot("logo-game");
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Logo);
    waitForState(StateId::Login, 10);
}

TEST_F(StartUpTest, TheShellCanPutTheVersionCheckAfterTheLogo) {
    g_isUSEVERCHECK = true;
    waitUntil([] { return g_pStateMgr->requestedId() == StateId::CheckVersion; });
}

TEST_F(StartUpTest, SoundsSwitchedOffStayOffAfterARestart) {
    g_soundeffectswitch = false;
    saveSoundSwitches();
    // Back on in memory, so that only the saved value can keep the sounds off after the restart.
    g_soundeffectswitch = true;
    device().restart();
    waitFor<CLayerLogo>();
    EXPECT_THAT(sounds(), testing::IsEmpty());
    EXPECT_TRUE(g_BGMSwitch);
}

TEST_F(StartUpTest, TheBackgroundStopsTheGameAndOnlyMusicThatWasPlayingComesBack) {
    AppDelegate& app = device().app();
    for (const bool playing : {true, false}) {
        audio::playMusic("music/menu_bgm.mp3", true);
        if (!playing) audio::pauseMusic();
        app.applicationDidEnterBackground();
        // The repeated call finds the music already stopped; it must not overwrite what the first
        // one noted, or playing music would not come back.
        app.applicationDidEnterBackground();
        stepSeconds(8);
        EXPECT_FALSE(audio::isMusicPlaying());
        app.applicationWillEnterForeground();
        EXPECT_EQ(audio::isMusicPlaying(), playing);
    }
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::None);
}

}  // namespace
}  // namespace kavo::test
