#include "core/login/CLayerLogin.h"
#include "core/login/update/LayerUpdateDlg.h"
#include "core/platform/InstalledLibrary.h"
#include "core/state/CLayerLogo.h"
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "net/Eventually.h"
#include "server/UpdateFolder.h"
#include "support/GameTest.h"

namespace kavo::test {
namespace {

class VersionCheckTest : public GameTest {
protected:
    void configure(desktop::Options& options) override {
        files::makeFolders(m_release / "assets/news");
        files::replace(m_release / "assets/news/today.txt", "first edition");
        options.releaseFolder = m_release.path();
    }

    void republish() { writeUpdateFolder(dataFolder() + "updates", server::readRelease(m_release.path())); }

    // The updater's threads take real time, not frames.
    bool comesToSee(const Query& query) {
        return eventually([&] {
            step();
            return find(query) != nullptr;
        });
    }

    TempFolder m_release;
};

TEST_F(VersionCheckTest, AnUpdateLeadsToTheLoginAndANewLibraryToARestart) {
    waitForState(StateId::CheckVersion);
    ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip10")));
    stepSeconds(0.9f);
    EXPECT_TRUE(sees(text("100%")));
    waitFor<CLayerLogin>(10);

    files::replace(m_release / "assets/news/today.txt", "second edition");
    for (int i = 0; i < 60; ++i) files::replace(m_release / "assets/" + std::to_string(i), std::string(50'000, 'n'));
    files::makeFolders(m_release / "lib");
    files::replace(m_release / "lib/runcore.so", "new library");
    republish();
    device().restart();
    ASSERT_TRUE(comesToSee(textWith("(60%)")));
    screenshot("updater");
    ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip8")));
    waitFor<CLayerLogo>();
    EXPECT_EQ(files::read(*files::read(libraryPointerPath())), "new library");

    waitFor(textKey("qmv_dlg_update_tip4"));
    waitFor<CLayerLogin>();
    EXPECT_EQ(assets::read("news/today.txt"), "second edition");
}

}  // namespace
}  // namespace kavo::test
