/*
 * Drives the system menu and the windows it opens through taps, then checks the outcome in what is
 * on screen, in global state and in the requests sent to the practice server. The menu tests begin
 * with the fixture's open(), while the rating, sharing and head icon tests reach their windows by
 * a push, directly or from the main bar. Globals that shape the menu are set before it opens.
 */
#include "audio/Audio.h"
#include "core/SoundSwitches.h"
#include "core/data/CMyInfo.h"
#include "core/login/LayerLoginNewWeb.h"
#include "core/platform/ShellValues.h"
#include "main/SystemMenuButtons.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerChangeIcon.h"
#include "main/system/CLayerJudge.h"
#include "main/system/CLayerSetting.h"
#include "main/system/CLayerSystem.h"
#include "main/system/CLayerSystemWXShare.h"
#include "support/MainTest.h"
#include "ui/guide/CLeadMgr.h"

namespace kavo::test {
namespace {

class SystemMenuTest : public MainTest {
protected:
    void open() {
        tap(button(CLayerLobby2::kSystem).in<CLayerLobby2>());
        stepSeconds(1);
    }
};

TEST_F(SystemMenuTest, SoundsSwitchedOffAreStoredWhenThePageCloses) {
    open();
    EXPECT_FALSE(sees(button(kSwitchAccountEntry)));
    screenshot("system_menu");
    tap(button(kSettingsEntry));
    // kMusicOff and kHelpBack are both 61002, so the search is confined to the settings window.
    tap(button(kMusicOff).in<CLayerSetting>());
    EXPECT_FALSE(audio::isMusicPlaying());
    screenshot("settings");
    // Clears the record first, so the tap that switches the effects off must itself be silent, as
    // must the closing one.
    forgetSounds();
    tap(button(kEffectsOff).in<CLayerSetting>());
    tap(button(kCloseSettings).in<CLayerSetting>());
    EXPECT_TRUE(sounds().empty());

    // With both switches back on in memory, only the stored values can turn them off again.
    g_BGMSwitch = g_soundeffectswitch = true;
    loadSoundSwitches();
    EXPECT_FALSE(g_BGMSwitch || g_soundeffectswitch);
}

TEST_F(SystemMenuTest, TheHelpColumnSlidesInAndALockedReviewStartsNothing) {
    g_channel = kChannel360;
    g_pMyInfo->newestMapId = 1003;
    open();
    EXPECT_TRUE(sees(button(kSwitchAccountEntry)));
    tap(button(kHelpEntry));
    stepSeconds(1);
    screenshot("system_help");
    tap(button(kStonesReview));
    EXPECT_TRUE(sees("to unlock"));
    EXPECT_EQ(guides().currentId(), kNoGuide);

    tap(button(kHelpBack));
    stepSeconds(1);
    // An entry at rest has its centre at x = 240, so this also shows that the slide back has
    // ended.
    EXPECT_FLOAT_EQ(centerOf(button(kHelpEntry)).x, 240);
}

// The back button takes no notice of a running slide.
TEST_F(SystemMenuTest, BackDuringASlideBringsEveryEntryToItsPlace) {
    open();
    tap(button(kHelpEntry));
    // No second passes between the two taps, unlike in the test above.
    tap(button(kHelpBack));
    stepSeconds(1);
    EXPECT_FLOAT_EQ(centerOf(button(kSettingsEntry)).x, 240);
    EXPECT_FLOAT_EQ(centerOf(button(kHelpEntry)).x, 240);
    EXPECT_FALSE(sees(button(kStrengthenReview)));
}

TEST_F(SystemMenuTest, TheAnnouncementClosesBackToTheMenu) {
    open();
    tap(button(kAnnouncementEntry));
    screenshot("system_announcement");
    tap(button(kCloseAnnouncement).in<LayerLoginNewWeb>());
    waitUntilGone<LayerLoginNewWeb>();
    tap(button(kSettingsEntry));
    EXPECT_TRUE(sees<CLayerSetting>());
}

TEST_F(SystemMenuTest, RatingTheGamePaysOnce) {
    // Read once, before both rounds: from 100 crystals, the first rating gives 150 and the second
    // must leave 150.
    const std::uint32_t crystals = g_pMyInfo->crystals;
    for (const char* tip : {"judge_suc", "judge_err"}) {
        push(Packet(msg::RatingOffer).writeU8(0));
        screenshot("rating_prompt");
        tap(button(11).in<CLayerJudge>());
        waitFor(textKey(tip));
        EXPECT_EQ(g_pMyInfo->crystals, crystals + 50);
    }
}

TEST_F(SystemMenuTest, ASecondRatingOfferOpensNoSecondPrompt) {
    push(Packet(msg::RatingOffer).writeU8(0));
    waitFor<CLayerJudge>();
    push(Packet(msg::RatingOffer).writeU8(0));
    // Gives a second prompt frames in which to appear before the count.
    step(2);
    EXPECT_EQ(count(ofClass<CLayerJudge>()), 1U);
}

TEST_F(SystemMenuTest, AFinishedShareIsReported) {
    show(CLayerSystemWXShare::create(), 100);
    screenshot("share_prompt");
    tap(button(2).in<CLayerSystemWXShare>());
    waitUntil([this] { return sent(msg::FirstShareDone).size() == 1; });
}

TEST_F(SystemMenuTest, OnlyAChangedHeadIconIsSent) {
    tap(button(CLayerMain::kHeadIconButton).in<CLayerMain>());
    // Confirms without picking an icon, so no request may go out.
    tap(button(kConfirmIcon));
    EXPECT_TRUE(sent(msg::ChangeHeadIcon).empty());

    // The third icon lies in the top row.
    tap(button(CLayerMain::kHeadIconButton).in<CLayerMain>());
    // Icons count from zero: the third is button 6002 and is stored as 2, yet its picture is
    // headicon_3.
    tap(button(kFirstIcon + 2).in<CLayerChangeIcon>());
    screenshot("head_icons");
    tap(button(kConfirmIcon));
    waitUntilGone<CLayerChangeIcon>();
    waitFor(picture("headicon/headicon_3.png").in<CLayerMain>());
    EXPECT_EQ(account().headIcon, 2);
}

}  // namespace
}  // namespace kavo::test
