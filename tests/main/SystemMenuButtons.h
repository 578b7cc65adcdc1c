// The buttons of the system menu and of the windows that its entries open.
#pragma once

namespace kavo::test {

enum SystemMenuButton {
    // The menu's entries.
    kSettingsEntry = 60019,
    kHelpEntry = 60020,
    kAnnouncementEntry = 60024,
    kSwitchAccountEntry = 60025,
    // The help column's reviews.
    kStrengthenReview = 60050,
    kStonesReview = 60051,
    kHelpBack = 61002,
    // The settings window.
    kMusicOff = 61002,
    kEffectsOff = 61004,
    kCloseSettings = 61005,
    // The announcement page.
    kCloseAnnouncement = 2,
    // The head icon's choice.
    kCancelIcon = 3002,
    kConfirmIcon = 3003,
    kFirstIcon = 6000,
};

}  // namespace kavo::test
