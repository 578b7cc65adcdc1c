/*
 * Exercises the file, asset and settings layers against a real temporary folder that each test
 * gets for itself and loses at its end. The folders "packaged" and "downloaded" inside it stand
 * for the two places assets come from, and also serve as alternative writable folders for the
 * settings. Search paths, the own folder and the writable folder are set through free functions
 * and outlive a test, so tests set what they depend on. The last test needs no folder and checks
 * the random numbers and the clock.
 */
#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>

#include "base/Clock.h"
#include "base/Random.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "files/Settings.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        // mkdtemp overwrites the X's inside this string's own buffer and returns that buffer. The
        // slash is added because paths below are built by plain concatenation.
        folder = std::string(mkdtemp(folder.data())) + "/";
        files::makeFolders(folder + "packaged");
        files::makeFolders(folder + "downloaded");
    }
    ~FilesTest() override { std::filesystem::remove_all(folder); }

    // Initialized before the constructor body runs, and must end in six X's, which mkdtemp
    // demands.
    std::string folder = testing::TempDir() + "kavo-XXXXXX";
};

TEST_F(FilesTest, DownloadsHidePackagedAssetsAndNamesStayInside) {
    files::replace(folder + "packaged/a.txt", "packaged a");
    files::replace(folder + "packaged/b.txt", "packaged b");
    files::replace(folder + "downloaded/a.txt", "downloaded a");
    files::replace(folder + "secret", "secret");
    assets::setPackagedFolder(folder + "packaged");
    assets::setSearchPaths({folder + "downloaded"});
    // Names noted earlier in the process would otherwise spoil the exact list expected at the end.
    assets::forgetMissing();

    EXPECT_EQ(assets::read("a.txt"), "downloaded a");
    EXPECT_EQ(assets::read("b.txt"), "packaged b");
    // Asking whether an asset exists leaves no trace: "asked.txt" is absent from the missing names
    // below, unlike the failed read.
    EXPECT_FALSE(assets::exists("asked.txt"));
    EXPECT_FALSE(assets::read("../secret"));
    EXPECT_THAT(assets::missing(), testing::ElementsAre("../secret"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(files::replace(folder + "save", "old"));
    // A folder at the temporary's path blocks the write before the real file is touched.
    files::makeFolders(files::temporaryPath(folder + "save", files::kReplacingSuffix));
    EXPECT_FALSE(files::replace(folder + "save", "new"));
    EXPECT_EQ(files::read(folder + "save"), "old");
}

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreReadWhole) {
    const std::string path = folder + "file";
    for (const Unusable kind : {Unusable::Pipe, Unusable::Folder}) {
        putUnusable(path, kind);
        EXPECT_FALSE(files::read(path)) << nameOf(kind);
        EXPECT_FALSE(files::readStart(path, 10)) << nameOf(kind);
    }
    // The content is all zero bytes and longer than 1000. Cut to exactly 1000 below it is read, so
    // the limit itself is still allowed.
    putUnusable(path, Unusable::OverLimit, 1000);
    EXPECT_FALSE(files::read(path, 1000));
    EXPECT_EQ(files::readStart(path, 10), std::string(10, '\0'));
    std::filesystem::resize_file(path, 1000);
    EXPECT_EQ(files::read(path, 1000), std::string(1000, '\0'));
    files::replace(path, "0123456789");
    EXPECT_EQ(files::readStart(path, 4), "0123");
    EXPECT_EQ(files::readStart(path, 40), "0123456789");

    putUnusable(path, tooLarge(), files::kMaxReadSize);
    EXPECT_FALSE(files::read(path));
    assets::setPackagedFolder(folder);
    assets::setSearchPaths({});
    EXPECT_FALSE(assets::read("file"));
}

TEST_F(FilesTest, WritersNeitherWaitForAPipeNorWriteIntoOne) {
    const std::string path = folder + "file";
    for (const Unusable kind : {Unusable::Pipe, Unusable::Folder}) {
        putUnusable(path, kind);
        EXPECT_EQ(files::openForAppending(path), nullptr) << nameOf(kind);
    }
    putUnusable(path, Unusable::Pipe);
    // Opening a pipe for writing would wait for a reader, so a regular file has to take the pipe's
    // place.
    std::FILE* fresh = files::createFresh(path);
    ASSERT_NE(fresh, nullptr);
    std::fputs("new", fresh);
    std::fclose(fresh);
    EXPECT_EQ(files::read(path), "new");

    std::FILE* appended = files::openForAppending(path);
    ASSERT_NE(appended, nullptr);
    std::fputs(" and more", appended);
    std::fclose(appended);
    EXPECT_EQ(files::read(path), "new and more");
}

TEST_F(FilesTest, AWriterNeverWritesThroughALinkAndTakesAFolderAwayOnlyInsideTheGamesFolder) {
    const std::string own = folder + "downloaded/";
    files::replace(folder + "outside", "outside");
    // Both links sit exactly where a writer is about to create a file: at the temporary's path for
    // replace, and at the final path for createFresh.
    std::filesystem::create_symlink(folder + "outside", files::temporaryPath(own + "file", files::kReplacingSuffix));
    std::filesystem::create_symlink(folder + "outside", own + "fresh");
    files::setOwnFolder(own);
    EXPECT_TRUE(files::replace(own + "file", "mine"));
    std::FILE* fresh = files::createFresh(own + "fresh");
    ASSERT_NE(fresh, nullptr);
    std::fclose(fresh);
    EXPECT_EQ(files::read(folder + "outside"), "outside");
    EXPECT_FALSE(std::filesystem::is_symlink(own + "fresh"));

    // The same filled folder blocks a path inside the own folder, where it gives way, and one
    // outside, where it stays with its content.
    for (const std::string& blocked : {own + "folder", folder + "packaged/folder"}) {
        files::makeFolders(blocked + "/inside");
        files::replace(blocked + "/inside/file", "in the way");
    }
    EXPECT_TRUE(files::replace(own + "folder", "mine"));
    EXPECT_EQ(files::read(own + "folder"), "mine");
    EXPECT_FALSE(files::replace(folder + "packaged/folder", "mine"));
    EXPECT_EQ(files::read(folder + "packaged/folder/inside/file"), "in the way");
    // The own folder is process-wide and would otherwise point into a folder that is about to be
    // removed.
    files::setOwnFolder({});
}

TEST_F(FilesTest, SettingsStartEmptyWhenTheirFileIsUnusableAndReplaceIt) {
    const std::string path = folder + "downloaded/settings.xml";
    // Reading once from another folder makes the settings drop what they hold, so the next read
    // after switching back comes from the file and not from memory.
    const auto reload = [this] {
        files::setWritableFolder(folder + "packaged");
        settings::getString("name");
        files::setWritableFolder(folder + "downloaded");
    };
    for (const Unusable kind : {Unusable::Pipe, Unusable::Folder, tooLarge()}) {
        putUnusable(path, kind, 1 << 20);
        reload();
        EXPECT_EQ(settings::getString("name", "none"), "none") << nameOf(kind);
        settings::setString("name", "Ann");
        reload();
        // No own folder is set here, so a folder in the file's place cannot be taken away. "Ann"
        // is then never saved, and the reload finds nothing.
        EXPECT_EQ(settings::getString("name"), kind == Unusable::Folder ? "" : "Ann") << nameOf(kind);
    }
}

TEST_F(FilesTest, SettingsComeBackFromTheirFile) {
    files::setWritableFolder(folder + "packaged");
    settings::setString("name", "<\"Ann\" & 战>");
    settings::setBool("music", false);
    files::replace(folder + "downloaded/settings.xml", "<settings><setting key=");
    files::setWritableFolder(folder + "downloaded");
    // The file breaks off inside a tag, so it counts as empty and the default is returned, not the
    // false that was set in the other folder.
    EXPECT_TRUE(settings::getBool("music", true));

    files::setWritableFolder(folder + "packaged");
    EXPECT_EQ(settings::getString("name"), "<\"Ann\" & 战>");
    EXPECT_FALSE(settings::getBool("music", true));
}

TEST(RepeatableRun, FollowsLrand48AndTheFrameClock) {
    srand48(-7);
    rng::pin(-7);
    // Once pinned, the generator ignores this seed and keeps to the sequence that srand48(-7)
    // starts.
    rng::seed(1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rng::next(), lrand48());

    wallclock::set(1000);
    // 1/30 has no exact float form, yet thirty such steps must add up to one whole second.
    for (int i = 0; i < 30; ++i) wallclock::advance(1.0f / 30);
    EXPECT_EQ(wallclock::seconds(), 1001);
}

}  // namespace
}  // namespace kavo::test
