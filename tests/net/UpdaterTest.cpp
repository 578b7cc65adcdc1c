/*
 * Runs the real updater against an HTTP server in the same process and checks what ends up on a
 * device made of a temporary folder. A test changes m_release, publish() writes it to the server's
 * folder, start() makes an updater, and frame() steps the download manager and then the updater
 * until a wanted step is reached. The results are read from three places: the requests the server
 * recorded, the files on the device, and what the updater told its view. A test that spoils a
 * served file must do so after publish(), which writes the update folder anew.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <minizip/zip.h>

#include <climits>
#include <filesystem>

#include "core/data/Md5.h"
#include "core/data/PackedFile.h"
#include "core/login/update/Updater.h"
#include "core/net/CHttpMgr.h"
#include "core/net/HttpDownload.h"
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
#include "support/LongRun.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

namespace fs = std::filesystem;
using server::Release;
using testing::ElementsAre;
using Files = std::map<std::string, std::string>;

// Paths as the server sees them once decoded, each with its leading slash; they serve both to
// compare requests and to find the files in the server's folder.
const std::string kVersionUrl = "/version.txt";
const std::string kListUrl = "/parser/assets/vercheck.bin";
const std::string kLibraryUrl = "/parser/lib/armeabi/runcore.bin";
const std::string kHeroUrl = "/parser/assets/ui/hero.png";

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

// How the resource server below answers for one file.
enum class Serving { Whole, BreaksOff, Stalls, FloodsWithLength, FloodsInChunks };

// A resource server that can mistreat the downloads of one file.
class ResourceServer {
public:
    // 1 GiB, far more than a test lets the client take: the limits are a quarter of it for the
    // library and a sixteenth for a resource.
    static constexpr std::uint64_t kFloodSize = std::uint64_t{1} << 30;

    ResourceServer() {
        m_http.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            requests.add(request.path);
            const Serving how = servingOf(request.path);
            if (how == Serving::FloodsWithLength || how == Serving::FloodsInChunks) return flood(response, how);
            // A path without a file is answered as an empty file, not with an error status.
            const std::string bytes = files::read(folder / request.path).value_or("");
            // The bytes and the path are captured by value, because httplib calls the provider
            // after this handler has returned.
            const auto provide = [this, bytes, how, path = request.path](std::size_t, std::size_t,
                                                                         httplib::DataSink& sink) {
                if (how == Serving::Whole) return sink.write(bytes.data(), bytes.size());
                // The response has already announced the full length. BreaksOff sends half, 50,000
                // of 100,000 bytes, and the false below then drops the connection; Stalls sends
                // one byte and holds the connection open.
                sink.write(bytes.data(), how == Serving::Stalls ? 1 : bytes.size() / 2);
                // Ends once serve() changes how this path is answered, or once the server stops.
                // Without the second condition, the server's thread could not be joined at the end
                // of a test.
                while (how == Serving::Stalls && servingOf(path) == how && m_http.is_running()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                return false;
            };
            response.set_content_provider(bytes.size(), "application/octet-stream", provide);
        });
        // Replaces httplib's default callback, which would let the socket share its address with
        // another one.
        m_http.set_socket_options([](socket_t) {});
        m_http.set_tcp_nodelay(true);
        // The port is bound before the thread starts, so the address is known at once, and the
        // system picks a free one, so that tests can run side by side.
        url = "http://127.0.0.1:" + std::to_string(m_http.bind_to_any_port("127.0.0.1")) + '/';
        m_thread = std::jthread([this] { m_http.listen_after_bind(); });
        // Waits because stop() acts on a server that is already running; a test that ended earlier
        // would leave the thread listening.
        EXPECT_TRUE(eventually([this] { return m_http.is_running(); }));
    }
    // Makes listen_after_bind() return. The thread, declared last, is then joined first, while the
    // server and the mutex that it uses still exist.
    ~ResourceServer() { m_http.stop(); }

    // The file at `path` is served so from now on; every other file whole.
    void serve(const std::string& path, Serving how) {
        // Tests call this from their own thread while the server's threads read the value. There
        // is one special file at a time, so a second call makes the earlier one whole again.
        const std::lock_guard lock(m_mutex);
        m_special = {path, how};
    }

    TempFolder folder;
    std::string url;
    server::Journal<std::string> requests;
    // What the client took of the latest flood.
    std::atomic<std::uint64_t> floodedBytes = 0;

private:
    Serving servingOf(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        return path == m_special.first ? m_special.second : Serving::Whole;
    }

    void flood(httplib::Response& response, Serving how) {
        // Starts from zero, so that the count covers one flood and not the sum of several retries.
        floodedBytes = 0;
        const auto provide = [this](std::size_t, httplib::DataSink& sink) {
            static const std::string block(64 << 10, 'f');
            // Sends blocks of 64 KiB, 16,384 of them for the whole GiB. The write fails once the
            // client has closed the connection, which ends the flood early. The count includes
            // bytes that still wait in socket buffers, so tests compare it with a generous limit.
            for (std::uint64_t sent = 0; sent < kFloodSize; sent += block.size()) {
                if (!sink.write(block.data(), block.size())) return false;
                floodedBytes += block.size();
            }
            sink.done();
            return true;
        };
        // In chunks, no length is announced, so the client has to stop by counting what it
        // receives; with a length, it can refuse from the header alone.
        if (how == Serving::FloodsInChunks) return response.set_chunked_content_provider("image/png", provide);
        response.set_content_provider(
            kFloodSize, "image/png",
            [provide](std::size_t, std::size_t, httplib::DataSink& sink) { return provide(0, sink); });
    }

    httplib::Server m_http;
    std::mutex m_mutex;
    std::pair<std::string, Serving> m_special;
    std::jthread m_thread;
};

// Stands for both the shell and the screen. The device has release 0 installed and unpacked.
class UpdaterTest : public testing::Test, public AppShell, public Updater::View {
protected:
    void SetUp() override {
        setAppShell(this);
        // Kept so that TearDown() can restore it; the tests change the server address and, in one
        // case, the stall limit.
        m_settings = g_clientSettings;
        g_clientSettings.updateBase = m_site.url;
        native::setChannel(1);
        g_isUSEVERCHECK = true;
        g_myAppInstalledPath = m_device / "installed";
        // The paths must be set before asset() is used below, as it builds on the unpacked assets
        // path.
        WorkAbsolutePath::setResPath(m_device / "game/");
        native::AppIsFirstRun();

        for (const char* folder : {"game/DownLoad", "installed/cache"}) files::makeFolders(m_device / folder);
        put(m_device / "installed/lib/runcore.so", *m_release.library);
        calusomd5();
        for (const auto& [name, bytes] : m_release.assets) put(asset(name), bytes);
        // The list describes exactly the files just put, so an updater finds a device that is
        // consistent with release 0.
        put(asset("vercheck.bin"), packFileList(m_release));
    }

    void TearDown() override {
        // Downloads end first, then the updater that asked for them. The shell is this object and
        // is withdrawn last, so that both can still call it while they shut down.
        CHttpMgr::destroyInstance();
        m_updater.reset();
        setAppShell(nullptr);
        g_clientSettings = m_settings;
    }

    std::string GetApkDir() override { return m_device / "package.zip"; }
    void FirstRunOk() override { ++m_firstRunsDone; }
    // Tests set this to -1 to make the install of a good library fail.
    int chmodFile(const std::string&) override { return m_chmodResult; }
    int getNetWorkType() override { return m_network; }
    void showDialog(int kind) override { m_dialogs.push_back(kind); }

    void showStatus(std::string_view textKey) override { m_status = textKey; }
    void showProgress(float percent, std::optional<float> megabytesLeft) override {
        // A progress without megabytes left is not about downloads and is not kept.
        if (megabytesLeft) m_downloadPercents.push_back(percent);
    }
    void onUpdated(bool needsRestart) override { m_needsRestart = needsRestart; }

    static std::string asset(const std::string& name) { return WorkAbsolutePath::unpackedAssetsPath() + name; }
    static void put(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(CreateFileDir(path) && files::replace(path, bytes));
    }

    // Everything on the device but the updater's own downloads.
    Files deviceFiles(const std::string& folder = "") const {
        // Maps each path, relative to the given folder, to its content. Empty folders do not show
        // up, so a test that cares about one has to look for it separately.
        Files found;
        for (const auto& entry : fs::recursive_directory_iterator(m_device / folder)) {
            const std::string name = entry.path().lexically_relative(m_device / folder);
            if (entry.is_regular_file() && !name.starts_with("game/DownLoad")) found[name] = *files::read(entry.path());
        }
        return found;
    }

    void publish() {
        // A higher number than the device has recorded makes the updater go past the version file
        // to the list.
        ++m_release.version;
        writeUpdateFolder(m_site.folder.path(), m_release);
    }

    void start(bool firstRun = false) {
        // Requests of an earlier run are dropped, and the old updater is released before the next
        // is made. The status, dialogs, percents and restart flag are not reset: they carry over
        // within a test.
        m_site.requests.clear();
        m_updater.reset();
        m_updater = makeRef<Updater>(static_cast<View&>(*this), firstRun);
    }

    void frame(float dt = 0.25f) {
        // The manager goes first, so that the updater can see a finished download in the same
        // frame. Waiting inside the updater is measured in dt and not in real time: twelve frames
        // of 0.25 are three seconds to it.
        CHttpMgr::getInstance()->update();
        m_updater->update(dt);
    }

    template <class Condition>
    bool runUntil(Condition condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // A frame runs before each check, so the condition is never judged on the state from
        // before the call.
        return eventually(
            [&] {
                frame();
                return condition();
            },
            limit);
    }

    bool runTo(Updater::Step step) {
        return runUntil([&] { return m_updater->step() == step; });
    }

    std::size_t timesAsked(const std::string& path) const { return std::ranges::count(m_site.requests.events(), path); }

    // Runs until the file has been asked for again and again, and its latest download has been dealt with.
    bool keepsRetrying(const std::string& path, std::chrono::seconds limit = std::chrono::seconds(20)) {
        // A third request proves that two downloads have failed and been given up. The wait for
        // idleness runs no frames, so nothing new is asked for meanwhile; the frame of zero
        // seconds then lets the updater deal with the last result without moving its clock.
        const bool retried = runUntil([&] { return timesAsked(path) >= 3; }, limit);
        const bool idle = eventually([] { return CHttpMgr::getInstance()->isIdle(); }, limit);
        frame(0);
        return retried && idle;
    }

    TempFolder m_device;
    ResourceServer m_site;
    Release m_release{0, {{"ui/back.png", "arrow"}, {"ui/hero.png", "old hero"}, {"string.xml", "texts"}}, "library 0"};
    Ref<Updater> m_updater;
    ClientSettings m_settings;

    int m_network = kNetworkWlan;
    int m_chmodResult = 0;
    int m_firstRunsDone = 0;
    std::vector<int> m_dialogs;
    std::string m_status;
    std::vector<float> m_downloadPercents;
    // Empty until the updater reports its end, so a comparison with false also proves that the
    // report came.
    std::optional<bool> m_needsRestart;
};

TEST_F(UpdaterTest, TheFirstRunUnpacksTheAssetsOfAllArchivesAndNothingElse) {
    // Takes away what SetUp() unpacked, so that the files found later can only come from the
    // archives.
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
    // Same length, so the offsets in the archive still hold and only the entry's checksum is
    // wrong. That entry must be left out while the others are unpacked.
    put(GetApkDir(), package.replace(package.find("intact"), 6, "broken"));
    // ui/b.png is in the package and in the main file, c.png in the main file and in the patch.
    // The later archive wins: "main" for the first, "patch" for the second.
    writeZip(g_mainExtFileName = m_device / "main.obb", {{"assets/ui/b.png", "main"}, {"assets/c.png", "main"}});
    writeZip(g_patchExtFileName = m_device / "patch.obb", {{"assets/c.png", "patch"}});
    writeUpdateFolder(m_site.folder.path(), m_release);

    // Taken after the archives were written, as they lie on the device too. The three files added
    // below are the whole difference allowed; the entries with a climbing or absolute name must
    // leave no trace.
    Files expected = deviceFiles();
    expected.insert({{"game/realse/assets/a.png", large},
                     {"game/realse/assets/ui/b.png", "main"},
                     {"game/realse/assets/c.png", "patch"}});
    start(true);
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(deviceFiles(), expected);
    EXPECT_EQ(m_firstRunsDone, 1);
    // The release was written without a new number, so the version file is all that gets asked
    // for.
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

    // string.xml and ui/back.png are not asked for, as their digests are the same in both lists.
    EXPECT_THAT(m_site.requests.events(),
                ElementsAre(kVersionUrl, kListUrl, kHeroUrl, "/parser/assets/maps/dark wood.png"));
    Files expected = m_release.assets;
    expected["vercheck.bin"] = packFileList(m_release);
    EXPECT_EQ(deviceFiles("game/realse/assets"), expected);
    EXPECT_EQ(assets::read("ui/hero.png"), "new hero");
    // Two files are fetched, so half is reported when one of them is done.
    EXPECT_THAT(m_downloadPercents, testing::Contains(50));
    EXPECT_EQ(m_status, "qmv_dlg_update_tip7");
    EXPECT_EQ(m_needsRestart, false);

    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    // The first run recorded the new version, so the second stops after reading that number.
    EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl));
}

// Taken over, a list that names no file would leave the device's files unchecked from then on: only a device whose own
// list has none either takes it.
TEST_F(UpdaterTest, AListWithNoFileIsTakenOverOnlyByADeviceWhoseListHasNone) {
    using namespace std::string_literals;
    // A count of 1 in four bytes, then one entry: the name with its null, the folder flag 1, an
    // empty digest with its null, and a size of four zero bytes. The s suffix keeps the nulls
    // inside the string.
    const std::string onlyANewFolder = *PackedFile{1, "\1\0\0\0saves\0\1\0\0\0\0\0"s}.pack();
    publish();
    const Files before = deviceFiles();
    for (const std::string& list : {onlyANewFolder, *PackedFile{1, "\0\0\0\0"s}.pack()}) {
        // Put after publish(), which has written the release's proper list to the same place.
        put(m_site.folder / kListUrl, list);
        start();
        ASSERT_TRUE(runTo(Updater::Step::Finished));
        EXPECT_EQ(m_status, "qmv_dlg_update_tip0");
        // The refused list leaves the old version number on the device, so the second turn asks
        // for the list again.
        EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl, kListUrl));
        EXPECT_EQ(deviceFiles(), before);
        EXPECT_FALSE(fs::exists(asset("saves")));
    }

    // A device without a readable list, and one whose list holds nothing but a folder.
    const std::string ownLists[] = {"damaged", *PackedFile{1, "\1\0\0\0ui\0\1\0\0\0\0\0"s}.pack()};
    for (const std::string& own : ownLists) {
        // A new number each turn, because the turn before recorded its own and the updater would
        // stop at the version file.
        publish();
        put(m_site.folder / kListUrl, onlyANewFolder);
        put(asset("vercheck.bin"), own);
        start();
        ASSERT_TRUE(runTo(Updater::Step::Finished));
        EXPECT_EQ(m_status, "qmv_dlg_update_tip10");
        EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl, kListUrl));
        EXPECT_EQ(files::read(asset("vercheck.bin")), onlyANewFolder);
        EXPECT_EQ(readVersionRecord(localVersionPath())->number, m_release.version);
    }

    // A list that cannot be read is none, and each file is compared with the copy on the device instead.
    put(asset("vercheck.bin"), "damaged");
    m_release.assets["ui/hero.png"] = "new hero";
    publish();
    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl, kListUrl, kHeroUrl));
    EXPECT_EQ(files::read(asset("vercheck.bin")), packFileList(m_release));
    EXPECT_EQ(files::read(asset("ui/hero.png")), "new hero");
    EXPECT_EQ(m_status, "qmv_dlg_update_tip7");
}

TEST_F(UpdaterTest, InstallsANewLibraryBesideTheRunningOne) {
    // The device starts from copy 0, so the first update must go into copy 1 and the second back
    // into copy 0. The copy in use is never the one written.
    for (const int copy : {1, 0}) {
        m_release.library = "library " + std::to_string(m_release.version + 1);
        // The second update changes a resource as well, to check that both kinds arrive together.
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

    struct Attempt {
        std::string download;
        int chmodResult = 0;
        Serving how = Serving::Whole;
    };
    // A valid package with other content than the listed digest, a package cut after 25 bytes, a
    // good one whose file cannot be made accessible, and one that never seems to end. A single
    // updater goes through all of them without a new start.
    std::vector<Attempt> attempts = {{*PackedFile{1, "tampered"}.pack()},
                                     {genuine.substr(0, 25)},
                                     {genuine, -1},
                                     {genuine, 0, Serving::FloodsWithLength}};
    // Each try writes as much as the largest library there can be.
    if (isLongRun()) attempts.push_back({genuine, 0, Serving::FloodsInChunks});
    for (const auto& [download, chmodResult, how] : attempts) {
        put(m_site.folder / kLibraryUrl, download);
        m_site.serve(kLibraryUrl, how);
        m_chmodResult = chmodResult;
        // The count in keepsRetrying() has to start again for each attempt, or the requests of the
        // previous one would satisfy it.
        m_site.requests.clear();
        ASSERT_TRUE(keepsRetrying(kLibraryUrl, std::chrono::seconds(isLongRun() ? 120 : 20)));
        EXPECT_EQ(deviceFiles(), before);
        // At most a quarter GiB. The count is still 0 in the attempts before the flood.
        EXPECT_LT(m_site.floodedBytes, ResourceServer::kFloodSize / 4);
    }
    m_chmodResult = 0;
    m_site.serve(kLibraryUrl, Serving::Whole);
    // The last attempt left the genuine package on the server, so the waiting updater can finish
    // by itself.
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(files::read(libraryPointerPath()), libraryCopyPath(1));
}

TEST_F(UpdaterTest, ABrokenDownloadChangesNothingAndIsRetried) {
    m_release.assets["ui/hero.png"] = std::string(100'000, 'h');
    publish();
    const Files before = deviceFiles();

    // A login page in place of the version file, as a public network may give. It holds no
    // version, so the updater must ask again and not take it for an answer.
    put(m_site.folder / kVersionUrl, "<html>Welcome to the hotel's network</html>");
    start();
    ASSERT_TRUE(keepsRetrying(kVersionUrl));

    // Writes a proper version file over the page, and the same updater goes on to the list and the
    // files.
    publish();
    m_site.serve(kHeroUrl, Serving::BreaksOff);
    ASSERT_TRUE(keepsRetrying(kHeroUrl));
    // The updater has read the new list by now, but neither that list nor the half file may be on
    // the device yet.
    EXPECT_EQ(deviceFiles(), before);

    m_site.serve(kHeroUrl, Serving::Whole);
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(files::read(asset("ui/hero.png")), m_release.assets["ui/hero.png"]);
}

// Nothing of such a list is taken, and the game goes on with what it has.
TEST_F(UpdaterTest, AListThatIsDamagedOrNamesWhatTheFolderCannotHoldIsRefusedAndTheGameGoesOn) {
    m_release.assets["ui/hero.png"] = "new hero";
    m_release.library = "library 1";
    publish();
    const Files before = deviceFiles();
    // Adds one bad name to an otherwise proper release, so that a refusal can only be due to that
    // name.
    const auto listWith = [this](const std::string& name) {
        Release hostile = m_release;
        hostile.assets[name] = "!";
        return packFileList(hostile);
    };
    // Each component within its limit, the whole one byte too long once the temporary's suffix is added.
    const std::size_t deepLength = PATH_MAX - asset("").size() - files::temporaryExtraLength(kDownloadSuffix);
    std::string deepName;
    while (deepName.size() + 201 < deepLength) deepName += std::string(200, 'd') + '/';
    // The loop leaves between 1 and 201 bytes to fill, so the last component also stays below
    // NAME_MAX and the total length is the sole reason to refuse.
    deepName.resize(deepLength, 'x');
    const std::string good = packFileList(m_release);
    // Names that climb out, are absolute, hold a control character or are too long, then lists
    // that are damaged. The last one is packed afresh around a payload cut to 13 bytes: the
    // package itself is valid, and just the list inside ends too early.
    const std::string lists[] = {
        listWith("../../../installed/cache/client.txt"),
        listWith("ui\\..\\..\\x"),
        listWith(m_device / "x"),
        listWith("ui/he\x7fro.png"),
        listWith(std::string(NAME_MAX + 1, 'd') + "/x"),
        // No room left for the temporary's suffix.
        listWith(std::string(NAME_MAX - files::temporaryExtraLength(kDownloadSuffix) + 1, 'n')),
        listWith(deepName),
        good.substr(0, good.size() - 1),
        std::string(good).replace(21, 20, 20, '\xff'),
        *PackedFile{1, PackedFile::unpack(good)->payload.substr(0, 13)}.pack(),
    };
    for (const std::string& list : lists) {
        put(m_site.folder / kListUrl, list);
        start();
        // A refused list ends in Finished and not in Failed. No version is recorded, so the next
        // turn asks for the list again.
        ASSERT_TRUE(runTo(Updater::Step::Finished));
        EXPECT_EQ(m_status, "qmv_dlg_update_tip0");
        EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl, kListUrl));
        EXPECT_EQ(m_needsRestart, false);
        EXPECT_EQ(deviceFiles(), before);
    }
}

// isFolder defaults to false, so a name alone stands for a file.
struct Entry {
    std::string name;
    bool isFolder = false;
};

// A list of exactly these entries, each file listed as a text of its name.
std::string listOf(const std::vector<Entry>& entries) {
    // Gives the four bytes of the number in the machine's own order, as the other lists here are
    // written.
    const auto u32 = [](std::size_t value) {
        const auto word = static_cast<std::uint32_t>(value);
        return std::string(reinterpret_cast<const char*>(&word), sizeof word);
    };
    std::string payload = u32(entries.size());
    // Each entry is a name, a null, the folder flag, the digest, a null and the size. The folder
    // "pk" takes 2 + 1 + 1 + 0 + 1 + 4 = 9 bytes. The digest and size are those of the name
    // itself, so a served file matches when its content is its own name.
    for (const auto& [name, isFolder] : entries) {
        payload +=
            name + '\0' + static_cast<char>(isFolder) + (isFolder ? "" : md5Digest(name)) + '\0' + u32(name.size());
    }
    return *PackedFile{1, payload}.pack();
}

// Each would have two entries share one place on the device, or an entry take the place of the updater's own files.
TEST_F(UpdaterTest, AListThatGivesOnePlaceTwoEntriesOrNamesTheUpdatersOwnFilesIsRefused) {
    m_release.assets["ui/hero.png"] = "new hero";
    publish();
    const Files before = deviceFiles();
    // The very name under which this process would store the download of ui/hero.png until it is
    // complete.
    const std::string hero = files::temporaryPath("ui/hero.png", kDownloadSuffix);
    // In byte order '-' and '.' come before '/', so "pk-b" and "pk.c" sort between "pk" and
    // "pk/a/b.txt". A check that compares just neighbours in a sorted list would miss that one
    // lies below the other.
    const struct {
        const char* what;
        std::vector<Entry> entries;
    } cases[] = {
        {"one file twice", {{"ui/hero.png"}, {"ui/back.png"}, {"ui/hero.png"}}},
        {"one file twice, once with a slash more", {{"ui/hero.png"}, {"ui//hero.png"}}},
        {"one folder twice", {{"ui", true}, {"ui", true}, {"ui/hero.png"}}},
        {"a folder and a file of one name", {{"ui", true}, {"ui"}}},
        {"a file, then a folder of its name with a file in it", {{"pk"}, {"pk", true}, {"pk/a.txt"}}},
        {"a file below a file, listed first", {{"pk/a.txt"}, {"pk"}}},
        {"a file below a file, with names between them in byte order", {{"pk"}, {"pk-b"}, {"pk.c"}, {"pk/a/b.txt"}}},
        {"the device's own list", {{"ui/hero.png"}, {"vercheck.bin"}}},
        {"a file below the device's own list", {{"vercheck.bin/x"}}},
        {"a download's temporary", {{"ui/hero.png"}, {hero}}},
        {"a file named as a download's temporary is", {{"ui/hero.png.123.kavo"}}},
        {"a folder named as a written file's temporary is", {{"ui.77.new", true}, {"ui.77.new/x"}}},
        // A start would take it for a table transfer's temporary that an ended process left, and remove it.
        {"a file named as a table transfer's temporary is", {{"ui/hero.png.4000000.pa"}}},
    };
    for (const auto& [what, entries] : cases) {
        SCOPED_TRACE(what);
        put(m_site.folder / kListUrl, listOf(entries));
        start();
        ASSERT_TRUE(runTo(Updater::Step::Finished));
        EXPECT_EQ(m_status, "qmv_dlg_update_tip0");
        EXPECT_THAT(m_site.requests.events(), ElementsAre(kVersionUrl, kListUrl));
        EXPECT_EQ(deviceFiles(), before);
    }

    // Neighbours in byte order that lie beside a folder, not below it, and names that end as temporaries do without
    // being named as one.
    put(m_site.folder / kListUrl, listOf({{"pk", true},
                                          {"pk/a.txt"},
                                          {"pk-b"},
                                          {"pk.c"},
                                          {"vercheck.bin.txt"},
                                          {"notes.new"},
                                          {"map.pa"},
                                          {"ui.0.kavo"}}));
    // The files of the list above, without the folder "pk"; each is served with its own name as
    // content, which is what listOf() promised.
    for (const char* name : {"pk/a.txt", "pk-b", "pk.c", "vercheck.bin.txt", "notes.new", "map.pa", "ui.0.kavo"}) {
        put(m_site.folder / (std::string("parser/assets/") + name), name);
    }
    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(m_status, "qmv_dlg_update_tip7");
    EXPECT_EQ(files::read(asset("pk/a.txt")), "pk/a.txt");
    EXPECT_EQ(files::read(asset("vercheck.bin.txt")), "vercheck.bin.txt");
    EXPECT_EQ(files::read(asset("notes.new")), "notes.new");
    EXPECT_EQ(files::read(asset("map.pa")), "map.pa");
    EXPECT_EQ(files::read(asset("ui.0.kavo")), "ui.0.kavo");
}

TEST_F(UpdaterTest, ADownloadThatStallsIsBrokenOffAndRetried) {
    // The long run keeps the shipped limit.
    if (!isLongRun()) g_clientSettings.downloadStallSeconds = 1;
    m_release.assets["ui/hero.png"] = "new hero";
    publish();
    m_site.serve(kHeroUrl, Serving::Stalls);
    start();
    // Three requests mean that two downloads ran into the stall limit: about two seconds with the
    // limit of 1, much longer in the long run.
    ASSERT_TRUE(keepsRetrying(kHeroUrl, std::chrono::seconds(isLongRun() ? 150 : 20)));
    EXPECT_EQ(files::read(asset("ui/hero.png")), "old hero");

    // Also ends the responses that the server still holds open, as their loop watches for this
    // change.
    m_site.serve(kHeroUrl, Serving::Whole);
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(files::read(asset("ui/hero.png")), "new hero");
}

TEST_F(UpdaterTest, AResourceIsInstalledOnlyWithTheDigestAndSizeOfTheList) {
    m_release.assets["ui/hero.png"] = "new hero";
    publish();
    const Files before = deviceFiles();
    start();

    // "new hem!" has the right 8 bytes of length but another digest, "new hero!" is one byte too
    // long though it begins correctly, and "new her" is one too short. The floods begin with
    // neither the right bytes nor the right size.
    const struct {
        const char* served;
        Serving how;
    } wrongFiles[] = {
        {"new hem!", Serving::Whole},    {"new hero!", Serving::Whole}, {"new her", Serving::Whole},
        {"", Serving::FloodsWithLength}, {"", Serving::FloodsInChunks},
    };
    for (const auto& [served, how] : wrongFiles) {
        SCOPED_TRACE(served);
        put(m_site.folder / kHeroUrl, served);
        m_site.serve(kHeroUrl, how);
        m_site.requests.clear();
        ASSERT_TRUE(keepsRetrying(kHeroUrl));
        EXPECT_EQ(deviceFiles(), before);
        // Wrong content is a reason to try again, not to give up.
        EXPECT_EQ(m_updater->step(), Updater::Step::Downloading);
        // The list says how large the file is, so the client can stop much earlier here than with
        // the library.
        EXPECT_LT(m_site.floodedBytes, ResourceServer::kFloodSize / 16);
    }

    put(m_site.folder / kHeroUrl, "new hero");
    m_site.serve(kHeroUrl, Serving::Whole);
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(files::read(asset("ui/hero.png")), "new hero");
    EXPECT_EQ(files::read(asset("vercheck.bin")), packFileList(m_release));
    EXPECT_EQ(m_status, "qmv_dlg_update_tip7");
}

TEST_F(UpdaterTest, AStorageThatCannotTakeTheUpdateStopsItAndSaysWhy) {
    m_release.assets["maps/wood.png"] = "trees";
    m_release.library = "library 1";
    publish();
    const std::string wood = "/parser/assets/maps/wood.png";
    // Declared before the cases, as the first of them keeps a reference to it and mounts the disk
    // when it is run.
    std::optional<SmallDisk> disk;
    const struct {
        const char* what;
        std::function<void()> block;
        // The failure comes before the server is asked for anything else.
        std::string lastAsked;
        const char* status;
    } cases[] = {
        {"a full storage",
         [&disk] {
             disk.emplace(asset("maps"), 0);
             disk->fill();
             // Its worker starts again, under the disk.
             CHttpMgr::destroyInstance();
         },
         wood, "device_full"},
        // Outside the game's folder, a folder in the way stays.
        {"a library pointer that cannot be replaced",
         [] { fs::create_directories(files::temporaryPath(libraryPointerPath(), files::kReplacingSuffix) + "/x"); },
         kLibraryUrl, "apk_update_tip_1"},
    };
    // A skip leaves the test at once, so it is put off until the other case has been checked.
    bool triedAll = true;
    for (const auto& [what, block, lastAsked, status] : cases) {
        SCOPED_TRACE(what);
        // The disk goes before its folder is removed, since a folder in use as a mount point
        // cannot be deleted.
        disk.reset();
        fs::remove_all(asset("maps"));
        block();
        if (disk && !disk->mounted()) {
            triedAll = false;
            continue;
        }
        start();
        ASSERT_TRUE(runTo(Updater::Step::Failed));
        EXPECT_EQ(m_status, status);
        // Stopped for good: nothing is asked for again.
        for (int i = 0; i < 12; ++i) frame();
        ASSERT_TRUE(eventually([] { return CHttpMgr::getInstance()->isIdle(); }));
        // Resources come before the library, so with the full storage the library is not asked for
        // at all, and with the blocked pointer it is the last request.
        EXPECT_EQ(timesAsked(lastAsked), 1);
        EXPECT_EQ(m_site.requests.events().back(), lastAsked);
        // The device still counts as release 0 and still starts copy 0, although some files may
        // already have been fetched.
        EXPECT_EQ(readVersionRecord(localVersionPath())->number, 0);
        EXPECT_EQ(files::read(libraryPointerPath()), libraryCopyPath(0));
        fs::remove_all(files::temporaryPath(libraryPointerPath(), files::kReplacingSuffix));
    }
    if (!triedAll) GTEST_SKIP() << "cannot make a small disk here, so a full storage was not tried";
}

// An installed file found as a folder gives way to the file, with all that the folder holds.
TEST_F(UpdaterTest, AFolderWhereAFileBelongsGivesWayToIt) {
    m_release.assets["ui/hero.png"] = "new hero";
    publish();
    // The file must go first, since a folder of the same name cannot be made beside it.
    fs::remove(asset("ui/hero.png"));
    put(asset("ui/hero.png/inside/file"), "in the way");
    start();
    ASSERT_TRUE(runTo(Updater::Step::Finished));
    EXPECT_EQ(files::read(asset("ui/hero.png")), "new hero");
    EXPECT_EQ(m_status, "qmv_dlg_update_tip7");
}

TEST_F(UpdaterTest, AnUpdateLargerThanTheStorageIsFetchedOnceAndStops) {
    if (!isLongRun()) GTEST_SKIP() << "a storage of its own is made only in the long run";
    m_release.assets["maps/wood.png"] = std::string(8 << 20, 'w');
    publish();
    // The file has 8 MiB and the disk 1 MiB, so the download itself runs out of room.
    const SmallDisk disk(asset("maps"), 1 << 20);
    if (!disk.mounted()) GTEST_SKIP() << "cannot make a small disk here";
    start();
    ASSERT_TRUE(runTo(Updater::Step::Failed));
    EXPECT_EQ(m_status, "device_full");
    for (int i = 0; i < 12; ++i) frame();
    ASSERT_TRUE(eventually([] { return CHttpMgr::getInstance()->isIdle(); }));
    EXPECT_EQ(timesAsked("/parser/assets/maps/wood.png"), 1);
    // The part that did fit is removed again and does not keep the storage full.
    EXPECT_TRUE(fs::is_empty(asset("maps")));
}

TEST(VersionRecord, IsReadFromTheStartOfARegularFileHoweverLongItIs) {
    const TempFolder folder;
    const std::string path = folder / "version.txt";
    files::replace(path, "7 0123456789abcdef0123456789abcdef\n");
    // The file grows by null bytes beyond what files::read accepts, so the record has to come from
    // a read of the beginning alone.
    std::filesystem::resize_file(path, isLongRun() ? std::uintmax_t{1} << 30 : files::kMaxReadSize + 1);
    const std::optional<VersionRecord> record = readVersionRecord(path);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->number, 7);
    EXPECT_EQ(record->libraryDigest, "0123456789abcdef0123456789abcdef");

    // Opening a pipe that nobody writes to can block for ever, so such a path has to be refused
    // without waiting for data.
    for (const Unusable kind : {Unusable::Pipe, Unusable::Folder}) {
        putUnusable(path, kind);
        EXPECT_FALSE(readVersionRecord(path)) << nameOf(kind);
    }
}

TEST_F(UpdaterTest, ALargeDownloadOverAMobileNetworkWaitsForThePlayer) {
    m_network = 1;
    // 10 MiB and one byte, on a network that is not kNetworkWlan.
    m_release.assets["movie.bin"] = std::string((10 << 20) + 1, 'm');
    publish();
    CLIENT_VER = kEditionSimplifiedChinese;
    start();
    ASSERT_TRUE(runUntil([this] { return !m_dialogs.empty(); }));
    // Two and a half seconds of the updater's time pass without an answer, and it must still not
    // have begun to download.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(m_updater->step(), Updater::Step::Comparing);
    // The player's answer reaches the updater through this global, which it looks at while it
    // waits.
    g_DownResFileState = kDownloadAllowed;
    ASSERT_TRUE(runTo(Updater::Step::Finished));

    // Neither a small update asks, nor the edition without the question.
    m_release.assets = {{"string.xml", "new texts"}};
    for (const int edition : {kEditionEnglish, kEditionTraditionalChinese}) {
        CLIENT_VER = edition;
        publish();
        start();
        ASSERT_TRUE(runTo(Updater::Step::Finished));
        // The first turn changed a text alone; this gives the second, in the other edition, a new
        // library as well.
        m_release.library = "library 1";
    }
    // One question in the whole test: the list is never cleared, so a second one from either later
    // update would show here.
    EXPECT_THAT(m_dialogs, ElementsAre(0));
}

}  // namespace
}  // namespace kavo::test
