#include <algorithm>
#include <filesystem>

#include "core/login/CLayerLogin.h"
#include "core/login/update/DamagedFiles.h"
#include "core/login/update/FileList.h"
#include "core/login/update/LayerUpdateDlg.h"
#include "core/platform/InstalledLibrary.h"
#include "core/platform/WorkAbsolutePath.h"
#include "core/state/CLayerLogo.h"
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "net/Eventually.h"
#include "server/PracticeServer.h"
#include "server/UpdateFolder.h"
#include "server/WebSite.h"
#include "support/GameTest.h"
#include "support/LoginSteps.h"

namespace kavo::test {
namespace {

class VersionCheckTest : public GameTest {
protected:
    void configure(desktop::Options& options) override {
        files::makeFolders(m_release / "assets/news");
        files::replace(m_release / "assets/news/today.txt", "first edition");
        options.releaseFolder = m_release.path();
        options.veteran = true;
    }

    void republish() { writeUpdateFolder(dataFolder() + "updates", server::readRelease(m_release.path())); }

    // The updater's threads take real time, not frames.
    bool comesToSee(const Query& query) {
        return eventually([&] {
            step();
            return find(query) != nullptr;
        });
    }

    // The first launch takes over the first edition's list and comes to the login; then the second is published.
    void publishSecondEdition() {
        waitForState(StateId::CheckVersion);
        waitFor<CLayerLogin>();
        files::replace(m_release / "assets/news/today.txt", "second edition");
        republish();
    }

    void finishUpdateAndEnter() {
        ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip7")));
        playThroughLogin(*this);
        EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
        EXPECT_EQ(assets::read("news/today.txt"), "second edition");
    }

    std::size_t timesAsked(const std::string& asset) const {
        return std::ranges::count(server().webRequests(),
                                  std::string(server::WebSite::kUpdatePath) + "parser/assets/" + asset);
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

TEST_F(VersionCheckTest, AFileThatIsNotTheListedOneIsNeverInstalledAndTheRightOneIsWhenItComes) {
    publishSecondEdition();
    const std::string served = dataFolder() + "updates/parser/assets/news/today.txt";
    files::replace(served, "forged edition");
    device().restart();
    // Asked for again and again, and never taken.
    ASSERT_TRUE(eventually([&] {
        step();
        return timesAsked("news/today.txt") >= 3;
    }));
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::CheckVersion);
    EXPECT_FALSE(sees(textKey("qmv_dlg_update_tip7")));
    EXPECT_FALSE(files::exists(WorkAbsolutePath::unpackedAssetsPath() + "news/today.txt"));

    files::replace(served, "second edition");
    finishUpdateAndEnter();
}

TEST_F(VersionCheckTest, AFullStorageStopsTheUpdateAndSaysSoUntilThereIsRoom) {
    publishSecondEdition();
    // Every write to it fails as on a full storage; a failed download deletes it, which frees the room.
    files::makeFolders(WorkAbsolutePath::unpackedAssetsPath() + "news");
    const std::string temporary = WorkAbsolutePath::unpackedAssetsPath() + "news/today.txt.kavo";
    std::filesystem::create_symlink("/dev/full", temporary);
    device().restart();
    ASSERT_TRUE(comesToSee(textKey("device_full")));
    stepSeconds(3);
    EXPECT_TRUE(sees(textKey("device_full")));
    EXPECT_EQ(timesAsked("news/today.txt"), 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    EXPECT_FALSE(files::exists(WorkAbsolutePath::unpackedAssetsPath() + "news/today.txt"));
    screenshot("updater-device-full");

    device().restart();
    finishUpdateAndEnter();
}

// A file that an update installs and that proves damaged when it is read is not shown: the packaged copy serves, and
// the next version check fetches it again, until an honest release replaces it.
TEST_F(VersionCheckTest, AnInstalledFileThatProvesDamagedIsFetchedAgainUntilAnHonestOneComes) {
    publishSecondEdition();
    const std::string layout = "login/newlogin.xml";
    files::makeFolders(m_release / "assets/login");
    std::string tooDeep;
    for (int i = 0; i < 1'000; ++i) tooDeep += "<w type=\"label\">";
    files::replace(m_release / ("assets/" + layout), tooDeep);
    republish();
    const std::string installed = WorkAbsolutePath::unpackedAssetsPath() + layout;
    for (std::size_t start = 1; start <= 2; ++start) {
        device().restart();
        waitFor<CLayerLogin>();
        EXPECT_EQ(timesAsked(layout), start);
        EXPECT_EQ(files::read(installed), tooDeep);
        EXPECT_EQ(assets::find(layout), assets::packagedFolder() + layout);
    }
    playThroughLogin(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);

    const std::string honest = *files::read(assets::packagedFolder() + layout) + "<!-- the third edition -->";
    files::replace(m_release / ("assets/" + layout), honest);
    republish();
    device().restart();
    waitFor<CLayerLogin>();
    EXPECT_EQ(files::read(installed), honest);
    EXPECT_EQ(assets::find(layout), installed);
    playThroughLogin(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
}

// A damaged file that is the device's only listed file is still fetched again: its entry stays, with no digest, since
// an empty list would be taken for a device that has none.
TEST_F(VersionCheckTest, TheOnlyListedFileIsFetchedAgainWhenItProvesDamaged) {
    waitFor<CLayerLogin>();
    const CheckFileDef layout{.name = "login/newlogin.xml", .digest = "0123456789abcdef0123456789abcdef", .size = 10};
    ASSERT_TRUE(saveFileList(localFileListPath(), {layout}));
    refetchAtNextCheck(WorkAbsolutePath::unpackedAssetsPath() + layout.name);
    const DownloadPlan plan = Checkmd5version(Loadmymd5version(localFileListPath()), {layout});
    ASSERT_EQ(plan.fileCount, 1u);
    EXPECT_EQ(plan.queue.front().name, layout.name);
}

}  // namespace
}  // namespace kavo::test
