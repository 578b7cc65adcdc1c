/*
 * Plays whole logins against a data folder where something unusable stands in place of a file or a
 * folder, and against a gateway list above the size limit. Each fixture prepares its damage or its
 * site folder in `configure`, and the test body then walks through the login to the main state.
 * The file cases also restart the device, which shows that what the first run saved can be used by
 * the second.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "core/login/GatewayList.h"
#include "core/net/CHttpUnit.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/WorkAbsolutePath.h"
#include "core/state/CStateMgr.h"
#include "files/Files.h"
#include "server/WebSite.h"
#include "support/LoginSteps.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

struct Case {
    const char* file;
    Unusable kind;
    // Passed to `putUnusable` with the kind, and again to `files::read` when the test reads the
    // file that took its place.
    std::uintmax_t limit;
};

void PrintTo(const Case& damage, std::ostream* out) {
    *out << damage.file << " as " << nameOf(damage.kind);
}

// A broken disk leaves the data folder with things in place of the files that the game reads whole. Each counts as
// a damaged file of its kind: the settings start empty, the table is fetched again, the saved account is forgotten
// and then saved in its place.
class UnusableFilesTest : public GameTest, public testing::WithParamInterface<Case> {
protected:
    void configure(desktop::Options& options) override {
        options.veteran = true;
        putUnusable(path(), GetParam().kind, GetParam().limit);
    }

    std::string path() const { return dataFolder() + GetParam().file; }

    void enterTheGame() {
        playThroughLogin(*this);
        waitForState(StateId::Main);
    }
};

TEST_P(UnusableFilesTest, TheGameStartsAndEntersAndSoDoesARestart) {
    enterTheGame();
    // A folder is removed only inside the game's own folder.
    if (GetParam().kind == Unusable::Folder && !std::string_view(GetParam().file).starts_with("game/")) {
        EXPECT_TRUE(std::filesystem::is_directory(path()));
    } else {
        // With `settings.xml` as a folder, the test expects the folder to stay, while
        // `game/DownLoad/recorduser_android.bin` as a folder must have become a readable file. A
        // pipe or an oversized file must be replaced wherever it stood.
        EXPECT_TRUE(files::read(path(), GetParam().limit)) << "the game's own file replaces it";
    }

    device().restart();
    // The tables are a global that outlives the restart, so they are emptied here; otherwise the
    // check on `units` below could pass on what the first run loaded. The requests are forgotten
    // for a like reason: a damaged unit table is asked for in the first run, and an empty record
    // after the second shows that the saved copy served.
    g_tables = {};
    server().forgetRequests();
    enterTheGame();
    EXPECT_THAT(sent(msg::RequestTable), testing::IsEmpty());
    EXPECT_FALSE(g_tables.units.empty());
}

constexpr std::uintmax_t kSettingsLimit = 1 << 20;
constexpr std::uintmax_t kKeySize = 32;
constexpr const char* kSettings = "settings.xml";
constexpr const char* kUnitTable = "game/res/unitserver.bin";
constexpr const char* kSavedAccount = "game/DownLoad/recorduser_android.bin";

INSTANTIATE_TEST_SUITE_P(, UnusableFilesTest,
                         testing::Values(Case{kSettings, Unusable::Pipe, kSettingsLimit},
                                         Case{kSettings, Unusable::Folder, kSettingsLimit},
                                         Case{kSettings, tooLarge(), kSettingsLimit},
                                         Case{kUnitTable, Unusable::Pipe, PackedFile::kMaxFileSize},
                                         Case{kUnitTable, tooLarge(), PackedFile::kMaxFileSize},
                                         Case{kSavedAccount, Unusable::Pipe, PackedFile::kMaxFileSize},
                                         Case{kSavedAccount, Unusable::Folder, PackedFile::kMaxFileSize},
                                         Case{kSavedAccount, tooLarge(), PackedFile::kMaxFileSize},
                                         Case{"login.key", Unusable::Pipe, kKeySize}));

struct FolderDamage {
    const char* folder;
    // A file when empty.
    const char* linkTo;
};

void PrintTo(const FolderDamage& damage, std::ostream* out) {
    *out << damage.folder << " as " << (*damage.linkTo ? damage.linkTo : "a file");
}

// A broken disk leaves something else in the place of a folder that the game makes at every start. The start makes
// it again, so the gateway list and the tables are saved as ever.
class DamagedFolderTest : public GameTest, public testing::WithParamInterface<FolderDamage> {
protected:
    void configure(desktop::Options& options) override {
        options.veteran = true;
        // A link or a file can only be put into a folder that exists: for `game/res` this makes
        // `game`, for `game` the data folder itself.
        std::filesystem::create_directories(std::filesystem::path(dataFolder() + GetParam().folder).parent_path());
        if (*GetParam().linkTo) {
            std::filesystem::create_symlink(GetParam().linkTo, dataFolder() + GetParam().folder);
        } else {
            files::replace(dataFolder() + GetParam().folder, "");
        }
    }
};

TEST_P(DamagedFolderTest, IsMadeAgainAtTheStartAndTheGameEnters) {
    // `symlink_status` looks at the link itself, so a link left in place fails here whatever it
    // points to.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(dataFolder() + GetParam().folder)));
    openAccountDialog(*this);
    EXPECT_TRUE(files::exists(WorkAbsolutePath::g_DownLoadPath + getfilenamefromurl(g_clientSettings.gatewayListUrl)));
    submitLogin(*this);
    enterChosenServer(*this);
    waitForState(StateId::Main);
    EXPECT_TRUE(files::exists(dataFolder() + kUnitTable));
}

INSTANTIATE_TEST_SUITE_P(, DamagedFolderTest,
                         testing::Values(FolderDamage{"game/res", ""}, FolderDamage{"game/res", "/dev/zero"},
                                         FolderDamage{"game/DownLoad", "/dev/urandom"}, FolderDamage{"game", ""}));

class OversizedGatewayListTest : public GameTest {
protected:
    void configure(desktop::Options& options) override {
        options.veteran = true;
        options.updateFolder = m_site.path();
    }

    TempFolder m_site;
};

TEST_F(OversizedGatewayListTest, IsCutShortAndTheDefaultGatewayLetsThePlayerIn) {
    constexpr std::size_t kHugeList = 213 << 20;
    // One byte above the limit is the smallest list that must be cut; a long run takes 213 << 20,
    // which is 223,346,688 bytes.
    const std::size_t size = isLongRun() ? kHugeList : kMaxGatewayListSize + 1;
    files::replace(m_site / "servers.xml", gatewayListOfSize(server::PracticeServer::kHost, server().gamePort(), size));
    // Set before the account dialog is opened, because the list has been fetched by the time the
    // dialog shows.
    g_clientSettings.gatewayListUrl = server().webHost() + server::WebSite::kUpdatePath + "servers.xml";

    openAccountDialog(*this);
    EXPECT_TRUE(sees(textKey("dlg_layerlogin_gatwaydownfail")));
    // The failed download must leave nothing under the list's own name, the last part of the
    // address set above.
    EXPECT_FALSE(files::exists(dataFolder() + "game/DownLoad/servers.xml"));
    submitLogin(*this);
    enterChosenServer(*this);
    waitForState(StateId::Main);
}

}  // namespace
}  // namespace kavo::test
