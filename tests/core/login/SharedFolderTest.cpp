// Two clients started together on one data folder, as two processes on one device that talk to one server: each
// comes to the login and enters, what the release lists is installed, and no temporary file stays behind, neither
// theirs nor one that an ended process left.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "core/CEngineSystem.h"
#include "core/Temporaries.h"
#include "core/login/CLayerLogin.h"
#include "core/platform/WorkAbsolutePath.h"
#include "core/state/CStateMgr.h"
#include "files/Files.h"
#include "net/Eventually.h"
#include "server/PracticeServer.h"
#include "server/UpdateFolder.h"
#include "support/GameTest.h"
#include "support/LoginSteps.h"
#include "support/OwnProcess.h"
#include "ui/overlays/BusyCircle.h"
#include "widgets/EditBox.h"

namespace kavo::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSharedData = "KAVO_TEST_SHARED_DATA";
constexpr const char* kSharedRelease = "KAVO_TEST_SHARED_RELEASE";
constexpr const char* kGatewayList = "KAVO_TEST_GATEWAY_LIST";
constexpr const char* kUpdateBase = "KAVO_TEST_UPDATE_BASE";
constexpr int kReleaseFiles = 40;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

class OneOfTwoClients : public GameTest {
protected:
    void configure(desktop::Options& options) override {
        options.dataFolder = environment(kSharedData);
        options.gatewayList = environment(kGatewayList);
        options.updateBase = environment(kUpdateBase);
    }

    // The server runs in another process, so waits take real time. While the client awaits a reply, behind its busy
    // circle, the game's clock keeps to real time as on a phone: a frame is stepped once its time has come. Stepped as
    // fast as they run, frames would spend the circle's time limit in a fraction of a real second, while the server
    // is busy with the other client, and the reply would come to a link given up.
    bool comesTo(const std::function<bool()>& condition) {
        using Clock = std::chrono::steady_clock;
        constexpr auto kFrame = std::chrono::microseconds(1'000'000 / kFramesPerSecond);
        auto due = Clock::now();
        return eventually(
            [&] {
                if (BusyCircle::current()) std::this_thread::sleep_until(due);
                // A late frame is not made up for.
                due = Clock::now() + kFrame;
                step();
                return condition();
            },
            std::chrono::seconds(60));
    }
    // And nothing waits on the server.
    bool comesToSee(const Query& query) {
        return comesTo([&] { return find(query) != nullptr && find(ofClass<BusyCircle>()) == nullptr; });
    }
};

TEST_F(OneOfTwoClients, DISABLED_ComesToTheLoginAndEnters) {
    ASSERT_FALSE(environment(kGatewayList).empty());
    ASSERT_TRUE(comesToSee(ofClass<CLayerLogin>()));
    tap(ofClass<CLayerLogin>());
    ASSERT_TRUE(comesToSee(button("login/door_start.png")));
    type(ofClass<EditBox>().nth(0), "player" + std::to_string(::getpid()));
    type(ofClass<EditBox>().nth(1), kPlayerPassword);
    tap(button("login/door_start.png"));
    ASSERT_TRUE(comesToSee(button("login/login_confirm.png")));
    tap(button("login/login_confirm.png"));
    ASSERT_TRUE(comesTo([] { return g_pStateMgr->currentId() == StateId::Main; }));
    for (const auto& [name, bytes] : server::readRelease(environment(kSharedRelease)).assets) {
        EXPECT_EQ(files::read(WorkAbsolutePath::unpackedAssetsPath() + name), bytes) << name;
    }
}

std::vector<std::string> temporariesIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        for (const std::string& suffix : temporarySuffixes()) {
            if (files::temporaryOwner(entry.path().filename().string(), suffix)) found.push_back(entry.path());
        }
    }
    return found;
}

TEST(TwoClients, StartedTogetherOnOneFolderBothEnterEachTimeAndLeaveNoTemporaries) {
    const TempFolder data;
    const TempFolder release;
    const desktop::Options defaults = desktop::defaultOptions();
    files::makeFolders(data / "updates");
    server::PracticeServer server({.tablesFolder = defaults.serverFolder,
                                   .accountsFile = data / "accounts.json",
                                   .updateFolder = data / "updates",
                                   .veteran = true});
    ::setenv(kSharedData, data.path().c_str(), 1);
    ::setenv(kSharedRelease, release.path().c_str(), 1);
    ::setenv(kGatewayList, server.gatewayListUrl().c_str(), 1);
    ::setenv(kUpdateBase, server.updateBaseUrl().c_str(), 1);
    // Left by processes that ended while they wrote.
    const std::string ended = std::to_string(endedProcess());
    for (const char* name : {"game/realse/assets/news/today.txt.", "game/res/unitserver.bin.", "settings.xml."}) {
        files::makeFolders(fs::path(data / name).parent_path());
        files::replace(data / (name + ended + ".kavo"), "left behind");
    }

    for (int edition = 1; edition <= 3; ++edition) {
        SCOPED_TRACE("edition " + std::to_string(edition));
        files::makeFolders(release / "assets/news");
        for (int i = 0; i < kReleaseFiles; ++i) {
            files::replace(release / ("assets/news/" + std::to_string(i) + ".txt"),
                           std::string(20'000 + i, static_cast<char>('a' + edition)));
        }
        files::replace(release / "assets/news/today.txt", "edition " + std::to_string(edition));
        server::writeUpdateFolder(data / "updates", server::readRelease(release.path()));
        OwnProcess first("OneOfTwoClients.DISABLED_ComesToTheLoginAndEnters");
        OwnProcess second("OneOfTwoClients.DISABLED_ComesToTheLoginAndEnters");
        EXPECT_TRUE(first.passed());
        EXPECT_TRUE(second.passed());
        EXPECT_THAT(temporariesIn(data.path()), testing::IsEmpty());
        for (const auto& [name, bytes] : server::readRelease(release.path()).assets) {
            EXPECT_EQ(files::read(data / ("game/realse/assets/" + name)), bytes) << name;
        }
    }
}

}  // namespace
}  // namespace kavo::test
