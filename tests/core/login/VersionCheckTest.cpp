/*
 * Drives the version check at the start of the game, from the release that the practice server
 * offers to the files that end up on the device. A test edits the release folder, `republish`
 * turns it into the served update folder with its list, and a restart makes the device compare
 * lists and fetch what differs. Progress is read from the texts on the screen, results from the
 * installed files, the asset lookup and the server's record of requests. That record runs on
 * across restarts, so expected counts include the first launch.
 */
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "core/data/Md5.h"
#include "core/data/PackedFile.h"
#include "core/login/CLayerLogin.h"
#include "core/login/update/DamagedFiles.h"
#include "core/login/update/FileList.h"
#include "core/login/update/LayerUpdateDlg.h"
#include "core/net/HttpDownload.h"
#include "core/platform/InstalledLibrary.h"
#include "core/platform/WorkAbsolutePath.h"
#include "core/state/CLayerLogo.h"
#include "core/state/CStateMgr.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "net/Eventually.h"
#include "render/text/Font.h"
#include "server/PracticeServer.h"
#include "server/UpdateFolder.h"
#include "server/WebSite.h"
#include "support/GameTest.h"
#include "support/LoginSteps.h"
#include "support/SmallDisk.h"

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

    // Edits to `m_release` reach the server only through this call. It also writes the list and
    // the files anew, so what a test changed by hand under `updates` lasts until the next call.
    void republish() { writeUpdateFolder(dataFolder() + "updates", server::readRelease(m_release.path())); }

    // The updater's threads take real time, not frames.
    bool comesToSee(const Query& query) {
        // One frame is stepped before each look, so the screen moves on while `eventually` lets
        // real time pass for the threads.
        return eventually([&] {
            step();
            return find(query) != nullptr;
        });
    }

    // The first launch takes over the first edition's list and comes to the login; then the second is published.
    void publishSecondEdition() {
        // Waiting for the login matters: with the second edition published earlier, the first
        // launch could fetch it directly, and there would be no older edition to update from. The
        // caller has to restart the device before it sees the new list.
        waitForState(StateId::CheckVersion);
        waitFor<CLayerLogin>();
        files::replace(m_release / "assets/news/today.txt", "second edition");
        republish();
    }

    // Call it while the update is under way, before the login. A failed `ASSERT_TRUE` leaves only
    // this helper, so the caller's next checks still run.
    void finishUpdateAndEnter(const std::string& news = "second edition") {
        ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip7")));
        playThroughLogin(*this);
        EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
        EXPECT_EQ(assets::read("news/today.txt"), news);
    }

    // Counts exact matches of the whole path over all recorded requests, so the news that the
    // first launch fetched already counts as 1.
    std::size_t timesAsked(const std::string& asset) const {
        return std::ranges::count(server().webRequests(),
                                  std::string(server::WebSite::kUpdatePath) + "parser/assets/" + asset);
    }

    TempFolder m_release;
};

TEST_F(VersionCheckTest, AnUpdateLeadsToTheLoginAndANewLibraryToARestart) {
    waitForState(StateId::CheckVersion);
    // A device without a list of its own fetches what its copies lack: the package has no news.
    ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip7")));
    EXPECT_EQ(assets::read("news/today.txt"), "first edition");
    // The full bar must still be on the screen 0.9 seconds after the closing text appeared.
    stepSeconds(0.9f);
    EXPECT_TRUE(sees(text("100%")));
    waitFor<CLayerLogin>(10);

    files::replace(m_release / "assets/news/today.txt", "second edition");
    // Sixty files of 50,000 bytes make 3,000,000 bytes, so the progress passes through middle
    // values, and the test can catch the 60% looked for below.
    for (int i = 0; i < 60; ++i) files::replace(m_release / "assets/" + std::to_string(i), std::string(50'000, 'n'));
    files::makeFolders(m_release / "lib");
    files::replace(m_release / "lib/runcore.so", "new library");
    republish();
    device().restart();
    ASSERT_TRUE(comesToSee(textWith("(60%)")));
    screenshot("updater");
    ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip8")));
    // The test makes no restart of its own here: after a new library the game has to come back to
    // the logo by itself.
    waitFor<CLayerLogo>();
    // Two reads: the pointer file holds the path of the library in use, and that path leads to the
    // library's bytes.
    EXPECT_EQ(files::read(*files::read(libraryPointerPath())), "new library");

    // This start finds the release already installed, so another text appears than the one that
    // closes an update.
    waitFor(textKey("qmv_dlg_update_tip4"));
    waitFor<CLayerLogin>();
    EXPECT_EQ(assets::read("news/today.txt"), "second edition");
}

TEST_F(VersionCheckTest, AFileThatIsNotTheListedOneIsNeverInstalledAndTheRightOneIsWhenItComes) {
    publishSecondEdition();
    const std::string served = dataFolder() + "updates/parser/assets/news/today.txt";
    // Only the served file changes, while the list keeps the digest of "second edition". Both
    // texts are 14 bytes long, so the size cannot tell them apart and the digest has to.
    files::replace(served, "forged edition");
    device().restart();
    // Asked for again and again, and never taken.
    ASSERT_TRUE(eventually([&] {
        step();
        // The first launch asked once, so a count of 3 means that the forged file was fetched,
        // refused and asked for again.
        return timesAsked("news/today.txt") >= 3;
    }));
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::CheckVersion);
    EXPECT_FALSE(sees(textKey("qmv_dlg_update_tip7")));
    EXPECT_EQ(files::read(WorkAbsolutePath::unpackedAssetsPath() + "news/today.txt"), "first edition");

    // No restart follows: the check that is still running must take the right file at a later
    // attempt.
    files::replace(served, "second edition");
    finishUpdateAndEnter();
}

// What the release installed before the device filled up goes again, so that a later one that fits finds the room.
TEST_F(VersionCheckTest, AFullStorageStopsTheUpdateAndSaysSoUntilThereIsRoom) {
    publishSecondEdition();
    const std::string installed = WorkAbsolutePath::unpackedAssetsPath();
    SmallDisk disk(dataFolder() + "game/realse", 64 << 10);
    if (!disk.mounted()) GTEST_SKIP() << "cannot make a small disk here";
    // Measured before the second edition is fetched, as the mark that the free room must reach
    // again after the failed update.
    const std::uintmax_t room = disk.available();
    // Fetched in descending order of name: the first two fit, the third does not.
    files::makeFolders(m_release / "assets/z");
    // The disk has 64 << 10 = 65,536 bytes. This file takes 16,384 and the news 14, but
    // `a/too_large.bin` needs 1,048,576.
    files::replace(m_release / "assets/z/first.bin", std::string(16 << 10, 'z'));
    files::makeFolders(m_release / "assets/a");
    files::replace(m_release / "assets/a/too_large.bin", std::string(1 << 20, 'a'));
    republish();
    device().restart();
    ASSERT_TRUE(comesToSee(textKey("device_full")));
    stepSeconds(3);
    EXPECT_TRUE(sees(textKey("device_full")));
    // A count of 1 after three more seconds shows that a full device ends the attempts, unlike a
    // wrong digest, which leads to new ones.
    EXPECT_EQ(timesAsked("a/too_large.bin"), 1);
    EXPECT_EQ(timesAsked("z/first.bin"), 1);
    // One request came from the first launch and one from this update.
    EXPECT_EQ(timesAsked("news/today.txt"), 2);
    // The folders `z` and `a` must be gone too, not just the files in them, and so must the
    // partial download under its temporary name. `symlink_status` makes even a dangling link count
    // as something left behind.
    for (const std::string& name : {std::string("z"), std::string("a"), std::string("news/today.txt"),
                                    files::temporaryPath("a/too_large.bin", kDownloadSuffix)}) {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(installed + name))) << name;
    }
    // The first edition's news, which the second replaced, went too.
    EXPECT_GE(disk.available(), room);
    screenshot("updater-device-full");

    // Without the large file the same release fits, so `z/first.bin`, which was removed with the
    // failed update, has to be fetched and installed again.
    std::filesystem::remove(m_release / "assets/a/too_large.bin");
    republish();
    device().restart();
    finishUpdateAndEnter();
    EXPECT_EQ(files::read(installed + "z/first.bin"), std::string(16 << 10, 'z'));
}

// A file that an update installs and that proves damaged when it is read is not shown: the packaged copy serves, and
// the next version check fetches it again, until an honest release replaces it.
TEST_F(VersionCheckTest, AnInstalledFileThatProvesDamagedIsFetchedAgainUntilAnHonestOneComes) {
    publishSecondEdition();
    const std::string layout = "login/newlogin.xml";
    files::makeFolders(m_release / "assets/login");
    std::string tooDeep;
    // A thousand elements are opened and none is closed. The list is made from this same file, so
    // size and digest agree and the update installs it; the damage shows only when the layout is
    // read.
    for (int i = 0; i < 1'000; ++i) tooDeep += "<w type=\"label\">";
    files::replace(m_release / ("assets/" + layout), tooDeep);
    republish();
    const std::string installed = WorkAbsolutePath::unpackedAssetsPath() + layout;
    // `start` is also the expected number of requests: one for each restart. The damaged bytes
    // stay on the disk in the meantime, but the lookup leads to the packaged copy.
    for (std::size_t start = 1; start <= 2; ++start) {
        device().restart();
        waitFor<CLayerLogin>();
        EXPECT_EQ(timesAsked(layout), start);
        EXPECT_EQ(files::read(installed), tooDeep);
        EXPECT_EQ(assets::find(layout), assets::packagedFolder() + layout);
    }
    playThroughLogin(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);

    // The added comment leaves the layout as it was but makes its bytes differ from the packaged
    // copy, so the read below proves that the new file arrived.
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
    // The login is awaited first, so that this start's own version check is over before the test
    // overwrites the device's list.
    waitFor<CLayerLogin>();
    const CheckFileDef layout{.name = "login/newlogin.xml", .digest = "0123456789abcdef0123456789abcdef", .size = 10};
    ASSERT_TRUE(saveFileList(localFileListPath(), {layout}));
    // It is given the full path of the installed file, while the list holds the name relative to
    // the unpacked assets.
    refetchAtNextCheck(WorkAbsolutePath::unpackedAssetsPath() + layout.name);
    // The same entry stands for the server's list. The device's entry has lost its digest, so the
    // two differ and the plan must hold one file.
    const DownloadPlan plan = Checkmd5version(Loadmymd5version(localFileListPath()), {layout}, FileDigest);
    ASSERT_EQ(plan.fileCount, 1u);
    EXPECT_EQ(plan.queue.front().name, layout.name);
}

// A font that an update installed and that is no font is damaged like any other file.
TEST_F(VersionCheckTest, AnInstalledFontThatIsNoFontGivesWayToThePackagedOneAndIsFetchedAgain) {
    waitFor<CLayerLogin>();
    const std::string name = "FZCQJT.ttf";
    const std::string installed = WorkAbsolutePath::unpackedAssetsPath() + name;
    files::replace(installed, "no font");
    // Digest and size (7 bytes) match what was just written, so by the list the file is in order,
    // and the lookup still prefers it.
    const CheckFileDef font{.name = name, .digest = md5Digest("no font"), .size = 7};
    ASSERT_TRUE(saveFileList(localFileListPath(), {font}));
    ASSERT_EQ(assets::find(name), installed);

    // The search must yield a font although the installed file is none. As a side effect the
    // lookup moves to the packaged copy and the list entry loses its digest, which brings a new
    // fetch at the next check.
    EXPECT_TRUE(Font::find(name, 12));
    EXPECT_EQ(assets::find(name), assets::packagedFolder() + name);
    const FileList list = Loadmymd5version(localFileListPath());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().digest, "");
}

TEST_F(VersionCheckTest, TheListOfTheWholeSamplePackPasses) {
    waitForState(StateId::CheckVersion);
    // The packaged folder's path ends in a slash, so the first `parent_path` only takes that off
    // and the second goes up: `p/assets/` gives `p/assets`, then `p`.
    const std::filesystem::path pack = std::filesystem::path(assets::packagedFolder()).parent_path().parent_path();
    const server::Release release = server::readRelease(pack);
    const std::string path = dataFolder() + "sample-list.bin";
    ASSERT_TRUE(files::replace(path, server::packFileList(release)));
    const std::optional<FileList> list = Loadservermd5version(path);
    ASSERT_TRUE(list);
    // The list has to carry entries beyond the assets, so an equal count would not do.
    EXPECT_GT(list->size(), release.assets.size());
}

// Where one release has the file `pk`, another has the folder `pk` with `pk/a.txt` in it.
enum class Shape { File, Folder };

struct ShapeChange {
    Shape before;
    Shape after;
};

void PrintTo(const ShapeChange& change, std::ostream* out) {
    *out << (change.before == Shape::File ? "a file, then a folder" : "a folder, then a file");
}

class ShapeChangeTest : public VersionCheckTest, public testing::WithParamInterface<ShapeChange> {
protected:
    void publish(Shape shape, const std::string& news) {
        // A file and a folder cannot share the name `pk`, so the old shape goes before the new one
        // is written.
        std::filesystem::remove_all(m_release / "assets/pk");
        if (shape == Shape::File) {
            files::replace(m_release / "assets/pk", "the file pk");
        } else {
            files::makeFolders(m_release / "assets/pk");
            files::replace(m_release / "assets/pk/a.txt", "the file pk/a.txt");
        }
        files::replace(m_release / "assets/news/today.txt", news);
        republish();
    }

    // Each read succeeds only for its own shape: `pk/a.txt` needs `pk` to be a folder, and `pk`
    // can be read as a file only when it is none.
    void expectInstalled(Shape shape) {
        const std::string pk = WorkAbsolutePath::unpackedAssetsPath() + "pk";
        if (shape == Shape::File) {
            EXPECT_EQ(files::read(pk), "the file pk");
        } else {
            EXPECT_EQ(files::read(pk + "/a.txt"), "the file pk/a.txt");
        }
    }
};

// What stands in the way goes, whether the update that needs the place ends or not, and the device's list never
// claims what went.
TEST_P(ShapeChangeTest, WhatStandsWhereTheReleaseNeedsAFileOrAFolderGivesWayAtEveryStart) {
    publishSecondEdition();
    // This replaces the second edition before the device has seen it. The news is as installed, so
    // `pk` is what the next start has to fetch.
    publish(GetParam().before, "first edition");
    device().restart();
    finishUpdateAndEnter("first edition");
    expectInstalled(GetParam().before);

    // The new `pk` comes first, and the news never.
    publish(GetParam().after, "second edition");
    // The forged news keeps this update from ending. Downloads go in descending order of name, so
    // `pk` is fetched before `news/today.txt`.
    files::replace(dataFolder() + "updates/parser/assets/news/today.txt", "forged edition");
    device().restart();
    ASSERT_TRUE(eventually([&] {
        step();
        // The first launch made one request for the news; the second comes from this update, and
        // by then `pk` must be in place.
        return timesAsked("news/today.txt") >= 2;
    }));
    expectInstalled(GetParam().after);

    // The unfinished update removed the old `pk`. If the device's list still claimed it, this
    // start would take it as installed and not fetch it.
    publish(GetParam().before, "first edition");
    device().restart();
    finishUpdateAndEnter("first edition");
    expectInstalled(GetParam().before);

    publish(GetParam().after, "second edition");
    device().restart();
    finishUpdateAndEnter();
    expectInstalled(GetParam().after);

    // Nothing new is published, so this start must find the list and the installed files in
    // agreement and leave the new shape alone.
    device().restart();
    ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip4")));
    playThroughLogin(*this);
    EXPECT_EQ(g_pStateMgr->currentId(), StateId::Main);
    expectInstalled(GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(, ShapeChangeTest,
                         testing::Values(ShapeChange{Shape::File, Shape::Folder},
                                         ShapeChange{Shape::Folder, Shape::File}));

constexpr const char* kLoginLayout = "login/newlogin.xml";

// What a hostile server or another program on the device leaves in the updater's way.
struct Planted {
    const char* name;
    // After the first edition is installed and the second published.
    void (*plant)(const std::string& outsideFile);
    // Whether the second edition installs all the same; else it is refused whole.
    bool installs;
};

void PrintTo(const Planted& planted, std::ostream* out) {
    *out << planted.name;
}

class PlantedTest : public VersionCheckTest, public testing::WithParamInterface<Planted> {
protected:
    TempFolder m_outside;
};

TEST_P(PlantedTest, NeitherStopsAStartNorReachesOutsideAndTheNextHonestReleaseInstalls) {
    publishSecondEdition();
    const std::string outside = m_outside / "secret";
    files::replace(outside, "outside");
    GetParam().plant(outside);
    // The second start meets what the first one left behind: a refused list must be refused again,
    // and an installed edition must not be undone.
    for (int start = 0; start < 2; ++start) {
        device().restart();
        if (!GetParam().installs) {
            ASSERT_TRUE(comesToSee(textKey("qmv_dlg_update_tip0")));
        }
        waitFor<CLayerLogin>();
    }
    // Had a download been written through a planted link, its bytes would stand in this file.
    EXPECT_EQ(files::read(outside), "outside");
    EXPECT_EQ(files::read(WorkAbsolutePath::unpackedAssetsPath() + "news/today.txt"),
              GetParam().installs ? "second edition" : "first edition");
    // Names that only the altered lists bring in must not appear on the device, not even one of
    // the two entries of a refused pair.
    EXPECT_FALSE(std::filesystem::exists(WorkAbsolutePath::unpackedAssetsPath() + kLoginLayout));
    EXPECT_FALSE(std::filesystem::exists(WorkAbsolutePath::unpackedAssetsPath() + "pk"));

    // Publishing again also replaces an altered list, so the device is offered a plain one while
    // planted files may still lie in its folders.
    files::replace(m_release / "assets/news/today.txt", "third edition");
    republish();
    device().restart();
    finishUpdateAndEnter("third edition");
}

std::string installedNews() {
    return WorkAbsolutePath::unpackedAssetsPath() + "news/today.txt";
}

void plantLink(const std::string& outsideFile, const std::string& at) {
    // The folder that is to hold the link may not exist yet, so everything before the last slash
    // is made first.
    files::makeFolders(at.substr(0, at.rfind('/')));
    std::filesystem::create_symlink(outsideFile, at);
}

// The list that the server offers, changed.
void serveList(const std::function<std::string(std::string payload)>& change) {
    const std::string path = files::writableFolder() + "updates/parser/assets/vercheck.bin";
    // The payload is changed unpacked and then packed again, so the device gets a list that still
    // unpacks and has to judge it by its entries.
    PackedFile list = *PackedFile::unpack(*files::read(path));
    list.payload = change(std::move(list.payload));
    files::replace(path, *list.pack());
}

std::string asU32(std::uint32_t value) {
    // The bytes are in the machine's own order, matching the `memcpy` that reads the count.
    // Pointer and length are both given, so zero bytes stay in the string: the result has 4 bytes
    // for every value.
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The list that the server offers, with these files added, each served as given unless told otherwise.
void serveListWith(const std::vector<std::pair<std::string, std::string>>& added, bool serve = true) {
    // With `serve` false the names are only listed. A name given twice is written twice, and the
    // last bytes stay, while the list carries a digest for each.
    for (const auto& [name, bytes] : serve ? added : decltype(added){}) {
        const std::string served = files::writableFolder() + "updates/parser/assets/" + name;
        files::makeFolders(served.substr(0, served.rfind('/')));
        files::replace(served, bytes);
    }
    serveList([&](std::string payload) {
        std::uint32_t count = 0;
        std::memcpy(&count, payload.data(), sizeof count);
        // The count is the first 4 bytes of the payload and has to grow with the entries, which
        // are appended at the end.
        payload = asU32(count + added.size()) + payload.substr(sizeof count);
        for (const auto& [name, bytes] : added) {
            // An entry is a name, an empty text and a digest, each ended by a zero byte, then the
            // size in 4 bytes. For `pk` with the content "file" that makes 2 + 1 + 1 + 32 + 1 + 4
            // = 41 bytes.
            payload += name + '\0' + '\0' + md5Digest(bytes) + '\0' + asU32(bytes.size());
        }
        return payload;
    });
}

INSTANTIATE_TEST_SUITE_P(
    , PlantedTest,
    testing::Values(Planted{"a link at a download's temporary",
                            [](const std::string& outside) {
                                // A download is written under this temporary name first, so a link
                                // here would lead the bytes to the outside file if it were
                                // followed.
                                plantLink(outside, files::temporaryPath(installedNews(), kDownloadSuffix));
                            },
                            true},
                    Planted{"a link at the version file's temporary",
                            [](const std::string& outside) {
                                plantLink(outside,
                                          files::temporaryPath(WorkAbsolutePath::g_DownLoadPath + "version.txt",
                                                               kDownloadSuffix));
                            },
                            true},
                    Planted{"a folder in place of an installed file",
                            [](const std::string&) {
                                std::filesystem::remove(installedNews());
                                // The folder is not empty, so making room for the news takes more
                                // than removing a single entry.
                                files::makeFolders(installedNews() + "/inside");
                                files::replace(installedNews() + "/inside/file", "in the way");
                            },
                            true},
                    Planted{"the device's list cut in half",
                            [](const std::string&) {
                                const std::string list = *files::read(localFileListPath());
                                // The packed bytes are cut, not the payload, so the device's list
                                // breaks off in the middle of its packing.
                                files::replace(localFileListPath(), list.substr(0, list.size() / 2));
                            },
                            true},
                    Planted{"a name of three million slashes",
                            [](const std::string&) {
                                serveList([](std::string payload) {
                                    std::uint32_t count = 0;
                                    std::memcpy(&count, payload.data(), sizeof count);
                                    // The name has 3,000,006 characters. The entry is otherwise
                                    // complete, with its digest, size and raised count, so the
                                    // name is what sets it apart.
                                    const std::string name = "a" + std::string(3'000'000, '/') + "b.txt";
                                    return asU32(count + 1) + payload.substr(sizeof count) + name + '\0' + '\0' +
                                           std::string(32, '0') + '\0' + asU32(1);
                                });
                            },
                            false},
                    Planted{"a list of no file",
                            [](const std::string&) { serveList([](const std::string&) { return asU32(0); }); }, false},
                    Planted{"a layout listed twice, honest and planted",
                            [](const std::string&) {
                                const std::string honest = *files::read(assets::packagedFolder() + kLoginLayout);
                                // Both entries have the same name but different digests, and the
                                // second content is the one served. Taking either would mean
                                // choosing between them, so the whole list must be refused.
                                serveListWith({{kLoginLayout, honest}, {kLoginLayout, "<w type=\"label\"/>"}});
                            },
                            false},
                    Planted{"a file listed under the name of the device's own list",
                            [](const std::string&) {
                                // Served at the list's own address, it would be the list.
                                serveListWith({{"vercheck.bin", "planted"}}, false);
                            },
                            false},
                    Planted{"a file and a file below it",
                            [](const std::string&) {
                                // `pk` would have to be a file and a folder at once, so no order
                                // of installing could satisfy both entries.
                                serveListWith({{"pk/a.txt", "below"}, {"pk", "file"}});
                            },
                            false}));

}  // namespace
}  // namespace kavo::test
