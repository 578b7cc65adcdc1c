// The system menu and the main frame's own buttons, by touches alone: every entry the menu shows to this channel,
// the help column's reviews, and the head icon, VIP and chat buttons over the lobby.
#include "Tour.h"
#include "core/login/LayerLoginNewWeb.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/stones/CLayerStone.h"
#include "main/SystemMenuButtons.h"
#include "main/system/CLayerChangeIcon.h"
#include "shop/vip/CLayerVip.h"
#include "social/chat/CLayerChat.h"
#include "support/GuideSteps.h"
#include "ui/guide/CLeadMgr.h"

namespace kavo::test {
namespace {

class SystemTourTest : public Tour {
protected:
    void openSystemMenu() {
        tap(button(CLayerLobby2::kSystem).in<CLayerLobby2>());
        waitFor<CLayerSystem>();
        stepSeconds(1);
    }

    void followReview(int entry, const Query& screen, const std::string& name,
                      std::initializer_list<const char*> keys) {
        SCOPED_TRACE(name);
        tap(button(entry).in<CLayerSystem>());
        waitFor(screen);
        int page = 0;
        for (const char* key : keys) {
            waitFor(textKey(key));
            EXPECT_LE(shareOfControlUnderText(), kSliverOfControl) << key;
            photograph("system_review_" + name + "_" + std::to_string(++page));
            tap(Point(240, 400));
        }
        waitUntilGone(screen);
        EXPECT_FALSE(guides().isRunning());
    }
};

TEST_F(SystemTourTest, EveryEntryOfTheSystemMenuOpensItsPageAndComesBack) {
    enterLobby();
    openSystemMenu();
    photograph("system_menu");

    visit(button(kSettingsEntry).in<CLayerSystem>(), ofClass<CLayerSetting>(), "system_settings");
    visit(button(kAnnouncementEntry).in<CLayerSystem>(), ofClass<LayerLoginNewWeb>(), "system_announcement",
          button(kCloseAnnouncement).in<LayerLoginNewWeb>());

    tap(button(kHelpEntry).in<CLayerSystem>());
    stepSeconds(1);
    // One title serves both columns, so it may not call the page "System" alone.
    EXPECT_TRUE(sees(textKey("qmv_dlg_titlename_7").in<CLayerSystem>()));
    EXPECT_FALSE(sees(text("System").in<CLayerSystem>()));
    photograph("system_help");
    // A review walks through its screen with a few words and closes it again at the end.
    followReview(kStrengthenReview, ofClass<CDlgWeaponReplaceSel>(), "strengthen",
                 {"leadreview_zhuangbeiqianghua1", "leadreview_zhuangbeiqianghua2"});
    followReview(kStonesReview, ofClass<CLayerStone>(), "stones",
                 {"leadreview_fuwenshi1", "leadreview_fuwenshi2", "leadreview_fuwenshi3"});
    tap(button(kHelpBack).in<CLayerSystem>());
    stepSeconds(1);
    EXPECT_TRUE(sees(button(kSettingsEntry).in<CLayerSystem>()));
    backInLobby(ofClass<CLayerSystem>(), "the system menu");
}

TEST_F(SystemTourTest, TheMainFramesButtonsOpenTheirScreens) {
    enterLobby();
    visit(button(CLayerMain::kHeadIconButton).in<CLayerMain>(), ofClass<CLayerChangeIcon>(), "head_icon",
          button(kCancelIcon).in<CLayerChangeIcon>());
    visit(button(CLayerMain::kVipButton).in<CLayerMain>(), ofClass<CLayerVip>(), "vip");
    visit(button(CLayerMain::kChatRoomButton).in<CLayerMain>(), ofClass<CLayerChat>(), "chat",
          button(CLayerChat::kFootCollapseButton).in<CLayerChat>());
    backInLobby(ofClass<CLayerLobby2>(), "the main frame");
}

}  // namespace
}  // namespace kavo::test
