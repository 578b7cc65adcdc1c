#include <gmock/gmock.h>
#include <httplib.h>
#include <minizip/zip.h>

#include <filesystem>

#include "core/data/Md5.h"
#include "core/data/PackedFile.h"
#include "core/login/update/Updater.h"
#include "core/net/CHttpMgr.h"
#include "core/platform/AppShell.h"
#include "core/platform/ClientSettings.h"
#include "core/platform/InstalledLibrary.h"
#include "core/platform/NativeMethods.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "net/Eventually.h"
#include "server/Journal.h"
#include "server/UpdateFolder.h"
#include "support/TempFolder.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

namespace fs = std::filesystem;
using server::Release;
using testing::ElementsAre;
using Files = std::map<std::string, std::string>;

const std::string kVersionUrl = "/version.txt";
const std::string kListUrl = "/parser/assets/vercheck.bin";
const std::string kLibraryUrl = "/parser/lib/armeabi/runcore.bin";

// Stored without compression, so that a test can damage an entry.
void writeZip(const std::string& path, const Files& entries) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, bytes.data(), bytes.size());
        zipCloseFileInZip(zip);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// A resource server that can break off every download of one file halfway.
class ResourceServer {
public:
    ResourceServer() {
        m_http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            requests.add(request.path);
            const std::string bytes = files::read(folder / request.path).value_or("");
            const bool broken = breaksOff && request.path.ends_with("hero.png");
            const auto provide = [bytes, broken](std::size_t, std::size_t, httplib::DataSink& sink) {
                return sink.write(bytes.data(), broken ? bytes.size() / 2 : bytes.size()) && !broken;
            };
            response.set_content_provider(bytes.size(), "application/octet-stream", provide);
        });
        m_http.set_socket_options([](socket_t) {});
        m_http.set_tcp_nodelay(true);
        url = "http://127.0.0.1:" + std::to_string(m_http.bind_to_any_port("127.0.0.1")) + '/';
        m_thread = std::jthread([this] { m_http.listen_after_bind(); });
        EXPECT_TRUE(eventually([this] { return m_http.is_running(); }));
    }
    ~ResourceServer() { m_http.stop(); }

    TempFolder folder;
    std::string url;
    server::Journal<std::string> requests;
    std::atomic<bool> breaksOff = false;

private:
    httplib::Server m_http;
    std::jthread m_thread;
};

// Stands for both the shell and the screen. The device has release 0 installed and unpacked.
class UpdaterTest : public testing::Test, public AppShell, public Updater::View {
protected:
    void SetUp() override {
        setAppShell(this);
        g_clientSettings.updateBase = m_site.url;
        native::setChannel(1);
        g_isUSEVERCHECK = true;
        g_myAppInstalledPath = m_device / "installed";
        WorkAbsolutePath::setResPath(m_device / "game/");
        native::AppIsFirstRun();

        for (const char* folder : {"game/DownLoad", "installed/cache"}) files::makeFolders(m_device / folder);
        put(m_device / "installed/lib/runcore.so", *m_release.library);
        calusomd5();
        for (const auto& [name, bytes] : m_release.assets) put(asset(name), bytes);
        put(asset("vercheck.bin"), packFileList(m_release));
    }

    void TearDown() override {
        CHttpMgr::destroyInstance();
        m_updater.reset();
        setAppShell(nullptr);
    }

    std::string GetApkDir() override { return m_device / "package.zip"; }
    void FirstRunOk() override { ++m_firstRunsDone; }
    int chmodFile(const std::string&) override { return m_chmodResult; }
    int getNetWorkType() override { return m_network; }
    void showDialog(int kind) override { m_dialogs.push_back(kind); }

    void showStatus(std::string_view textKey) override { m_status = textKey; }
    void showProgress(float percent, std::optional<float> megabytesLeft) override {
        if (megabytesLeft) m_downloadPercents.push_back(percent);
    }
    void onUpdated(bool needsRestart) override { m_needsRestart = needsRestart; }

    static std::string asset(const std::string& name) { return WorkAbsolutePath::unpackedAssetsPath() + name; }
    static void put(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(CreateFileDir(path) && files::replace(path, bytes));
    }

    // Everything on the device but the updater's own downloads.
    Files deviceFiles(const std::string& folder = "") const {
        Files found;
        for (const auto& entry : fs::recursive_directory_iterator(m_device / folder)) {
            const std::string name = entry.path().lexically_relative(m_device / folder);
            if (entry.is_regular_file() && !name.starts_with("game/DownLoad")) found[name] = *files::read(entry.path());
        }
        return found;
    }

    void publish() {
        ++m_release.version;
        writeUpdateFolder(m_site.folder.path(), m_release);
    }

    void start(bool firstRun = false) {
        m_site.requests.clear();
        m_updater.reset();
        m_updater = makeRef<Updater>(static_cast<View&>(*this), firstRun);
    }

    void frame(float dt = 0.25f) {
        CHttpMgr::getInstance()->update();
        m_updater->update(dt);
    }

    template <class Condition>
    bool runUntil(Condition condition) {
        return eventually([&] {
            frame();
            return condition();
        });
    }

    bool runTo(Updater::Step step) {
        return runUntil([&] { return m_updater->step() == step; });
    }

    std::size_t timesAsked(const std::string& path) const { return std::ranges::count(m_site.requests.events(), path); }

    // Runs until the file has been asked for again and again, and its latest download has been dealt with.
    bool keepsRetrying(const std::string& path) {
        const bool retried = runUntil([&] { return timesAsked(path) >= 3; });
        const bool idle = eventually([] { return CHttpMgr::getInstance()->isIdle(); });
        frame(0);
        return retried && idle;
    }

    TempFolder m_device;
    ResourceServer m_site;
    Release m_release{0, {{"ui/back.png", "arrow"}, {"ui/hero.png", "old hero"}, {"string.xml", "texts"}}, "library 0"};
    Ref<Updater> m_updater;

    int m_network = kNetworkWlan;
    int m_chmodResult = 0;
    int m_firstRunsDone = 0;
    std::vector<int> m_dialogs;
    std::string m_status;
    std::vector<float> m_downloadPercents;
    std::optional<bool> m_needsRestart;
};

TEST_F(UpdaterTest, TheFirstRunUnpacksTheAssetsOfAllArchivesAndNothingElse) {
    fs::remove_all(m_device / "game/realse");
    const std::string large(10'000, 'x');
    writeZip(GetApkDir(), {{"assets/a.png", large},
                           {"assets/empty/", ""},
                           {"assets\\ui//b.png", "package"},
                           {"assets/damaged.png", "intact"},
                           {"classes.dex", "code"},
                           {"assets/../../../escaped", "!"},
                           {m_device / "assets", "!"}});
    std::string package = *files::read(GetApkDir());
    put(GetApkDir(), package.replace(package.find("intact"), 6, "broken"));
    writeZip(g_mainExtFileName = m_device / "main.obb", {{"assets/ui/b.png", "main"}, {"assets/c.png", "main"}});
    writeZip(g_patchExtFileName = m_device / "patch.obb", {{"assets/c.png", "patch"}});
    writeUpdateFolder(m_site.folder.path(), m_release);

    Files expected = deviceFiles();
    expected.insert({{"game/realse/assets/a.png", large},
                     {"game/realse/assets/ui/b.png", "main"},
                     {"game/realse/assets/c.png", "patch"}});
    start(true);
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(deviceFiles(), expected);
    EXPECT_EQ(m_firstRunsDone, 1);
    EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl));
    EXPECT_EQ(m_status, "qmv_dlg_update_tip4");
    EXPECT_EQ(m_needsRestart, false);

    // The patch counts only with the main expansion file.
    fs::remove(g_mainExtFileName);
    fs::remove(asset("c.png"));
    start(true);
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_FALSE(files::exists(asset("c.png")));
}

TEST_F(UpdaterTest, FetchesOnlyWhatChangedAndThenIsUpToDate) {
    m_release.assets["ui/hero.png"] = "new hero";
    m_release.assets["maps/dark wood.png"] = "trees";
    publish();
    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));

    EXPECT_THAT(m_site.requests.events(),
                ElementsAre(kVersionUrl, kListUrl, "/parser/assets/ui/hero.png", "/parser/assets/maps/dark wood.png"));
    Files expected = m_release.assets;
    expected["vercheck.bin"] = packFileList(m_release);
    EXPECT_EQ(deviceFiles("game/realse/assets"), expected);
    EXPECT_EQ(assets::read("ui/hero.png"), "new hero");
    EXPECT_THAT(m_downloadPercents, testing::Contains(50));
    EXPECT_EQ(m_status, "qmv_dlg_update_tip7");
    EXPECT_EQ(m_needsRestart, false);

    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl));
}

TEST_F(UpdaterTest, WithNoFileToFetchTheServersListIsTakenOver) {
    using namespace std::string_literals;
    publish();
    const std::string onlyANewFolder = "\1\0\0\0saves\0\1\0\0\0\0\0"s;
    put(m_site.folder / kListUrl, *PackedFile{1, onlyANewFolder}.pack());
    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_TRUE(fs::is_directory(asset("saves")));

    put(asset("vercheck.bin"), "damaged");
    m_release.assets["ui/hero.png"] = "new hero";
    publish();
    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl, kListUrl));
    EXPECT_EQ(files::read(asset("vercheck.bin")), packFileList(m_release));
    EXPECT_EQ(m_status, "qmv_dlg_update_tip10");
}

TEST_F(UpdaterTest, InstallsANewLibraryBesideTheRunningOne) {
    for (const int copy : {1, 0}) {
        m_release.library = "library " + std::to_string(m_release.version + 1);
        if (copy == 0) m_release.assets["string.xml"] = "new texts";
        publish();
        start();
        ASSERT_TRUE(runTo(Updater::Step::Finished));
        EXPECT_EQ(files::read(libraryPointerPath()), libraryCopyPath(copy));
        EXPECT_EQ(files::read(libraryCopyPath(copy)), m_release.library);
        EXPECT_EQ(files::read(localVersionPath()),
                  std::to_string(m_release.version) + ' ' + md5Digest(*m_release.library));
        EXPECT_EQ(m_needsRestart, true);
    }
    EXPECT_EQ(files::read(asset("string.xml")), "new texts");
}

TEST_F(UpdaterTest, ALibraryThatCannotBeTrustedChangesNothingUntilAGoodOneComes) {
    m_release.library = "library 1";
    publish();
    const Files before = deviceFiles();
    const std::string genuine = *files::read(m_site.folder / kLibraryUrl);
    start();

    const std::pair<std::string, int> attempts[] = {
        {*PackedFile{1, "tampered"}.pack(), 0}, {genuine.substr(0, 25), 0}, {genuine, -1}};
    for (const auto& [download, chmodResult] : attempts) {
        put(m_site.folder / kLibraryUrl, download);
        m_chmodResult = chmodResult;
        m_site.requests.clear();
        ASSERT_TRUE(keepsRetrying(kLibraryUrl));
        EXPECT_EQ(deviceFiles(), before);
    }
    m_chmodResult = 0;
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(files::read(libraryPointerPath()), libraryCopyPath(1));
}

TEST_F(UpdaterTest, ABrokenDownloadChangesNothingAndIsRetried) {
    m_release.assets["ui/hero.png"] = std::string(100'000, 'h');
    publish();
    const Files before = deviceFiles();

    put(m_site.folder / kVersionUrl, "<html>Welcome to the hotel's network</html>");
    start();
    ASSERT_TRUE(keepsRetrying(kVersionUrl));

    publish();
    m_site.breaksOff = true;
    ASSERT_TRUE(keepsRetrying("/parser/assets/ui/hero.png"));
    EXPECT_EQ(deviceFiles(), before);

    m_site.breaksOff = false;
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(files::read(asset("ui/hero.png")), m_release.assets["ui/hero.png"]);
}

TEST_F(UpdaterTest, AListThatIsDamagedOrLeavesTheFolderStopsTheUpdate) {
    m_release.assets["ui/hero.png"] = "new hero";
    publish();
    const Files before = deviceFiles();
    const auto listWith = [this](const std::string& name) {
        Release hostile = m_release;
        hostile.assets[name] = "!";
        return packFileList(hostile);
    };
    const std::string good = packFileList(m_release);
    const std::string lists[] = {
        listWith("../../../installed/cache/client.txt"),
        listWith("ui\\..\\..\\x"),
        listWith(m_device / "x"),
        good.substr(0, good.size() - 1),
        std::string(good).replace(21, 20, 20, '\xff'),
        *PackedFile{1, PackedFile::unpack(good)->payload.substr(0, 13)}.pack(),
    };
    for (const std::string& list : lists) {
        put(m_site.folder / kListUrl, list);
        start();
        ASSERT_TRUE(runTo(Updater::Step::Failed));
        EXPECT_EQ(m_status, "qmv_dlg_update_tip0");
        EXPECT_EQ(deviceFiles(), before);
    }
}

TEST_F(UpdaterTest, AFileThatCannotBeWrittenStopsTheUpdate) {
    m_release.assets["maps/wood.png"] = "trees";
    publish();
    put(asset("maps"), "in the way");
    start();
    ASSERT_TRUE(runTo(Updater::Step::Failed));
    EXPECT_EQ(m_status, "apk_update_tip_1");
    EXPECT_EQ(readVersionRecord(localVersionPath())->number, 0);
}

TEST(VersionRecord, IsReadFromTheStartOfARegularFileHoweverLongItIs) {
    const TempFolder folder;
    const std::string path = folder / "version.txt";
    files::replace(path, "7 0123456789abcdef0123456789abcdef\n");
    std::filesystem::resize_file(path, isLongRun() ? std::uintmax_t{1} << 30 : files::kMaxReadSize + 1);
    const std::optional<VersionRecord> record = readVersionRecord(path);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->number, 7);
    EXPECT_EQ(record->libraryDigest, "0123456789abcdef0123456789abcdef");

    for (const Unusable kind : {Unusable::Pipe, Unusable::Folder}) {
        putUnusable(path, kind);
        EXPECT_FALSE(readVersionRecord(path)) << nameOf(kind);
    }
}

TEST_F(UpdaterTest, ALargeDownloadOverAMobileNetworkWaitsForThePlayer) {
    m_network = 1;
    m_release.assets["movie.bin"] = std::string((10 << 20) + 1, 'm');
    publish();
    CLIENT_VER = kEditionSimplifiedChinese;
    start();
    ASSERT_TRUE(runUntil([this] { return !m_dialogs.empty(); }));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(m_updater->step(), Updater::Step::Comparing);
    g_DownResFileState = kDownloadAllowed;
    ASSERT_TRUE(runTo(Updater::Step::Finished));

    // Neither a small update asks, nor the edition without the question.
    m_release.assets = {{"string.xml", "new texts"}};
    for (const int edition : {kEditionEnglish, kEditionTraditionalChinese}) {
        CLIENT_VER = edition;
        publish();
        start();
        ASSERT_TRUE(runTo(Updater::Step::Finished));
        m_release.library = "library 1";
    }
    EXPECT_THAT(m_dialogs, ElementsAre(0));
}

}  // namespace
}  // namespace kavo::test
