/*
 * Checks the file side of the platform layer in a real data folder: cleaning of paths, creation of
 * folders, the order in which assets are searched, and the debug log. Asset lookup depends on the
 * version check flag and on the native first-run calls, the log on g_FileDef, so a test sets these
 * globals before the step that relies on them.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "core/platform/FileDef.h"
#include "core/platform/NativeMethods.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "support/SceneTest.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

using FoldersTest = SceneTest;

TEST(Paths, AreNormalisedAndReplacedAsTold) {
    std::string path = "a\\\\b///c\\/d/";
    standardpath(path);
    EXPECT_EQ(path, "a/b/c/d/");

    const auto replaced = [](auto replace, std::string text, const char* from, const char* to) {
        replace(text, from, to);
        return text;
    };
    // replace_all also finds matches that a replacement has formed: aaab, aab, ab, b. The distinct
    // version goes over the text once and stops at aab.
    EXPECT_EQ(replaced(replace_all, "aaab", "ab", "b"), "b");
    EXPECT_EQ(replaced(replace_all_distinct, "aaab", "ab", "b"), "aab");
    // A replacement that contains the searched text must not be expanded again, or the loop would
    // never end.
    EXPECT_EQ(replaced(replace_all, "a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaced(replace_all, "abc", "", "x"), "abc");
}

TEST_F(FoldersTest, EveryFolderOnTheWayIsCreated) {
    EXPECT_EQ(WorkAbsolutePath::CreateDirect("one\\two//three"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dataFolder() + "one/two/three"));
    EXPECT_EQ(WorkAbsolutePath::CreateDirect(""), -1);

    files::replace(dataFolder() + "file", "");
    // A file already at the end of the path counts as success; one in the middle stops the
    // creation with -3.
    EXPECT_EQ(WorkAbsolutePath::CreateDirect("file"), 0);
    EXPECT_EQ(WorkAbsolutePath::CreateDirect("file/two/three"), -3);
}

TEST_F(FoldersTest, WhatStandsInThePlaceOfTheGamesOwnFolderIsReplacedButALinkToAFolderServes) {
    namespace fs = std::filesystem;
    const std::string path = dataFolder() + "game/res";
    const auto make = [&](const std::function<void()>& put) {
        // remove_all deletes a link itself, not its target, and just the parent is made again, so
        // each case starts with the place empty.
        fs::remove_all(path);
        fs::create_directories(dataFolder() + "game");
        put();
        return WorkAbsolutePath::CreateOwnFolder("game/res/");
    };
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"file", [&] { files::replace(path, "junk"); }},
        {"pipe", [&] { putUnusable(path, Unusable::Pipe); }},
        {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", path); }},
        {"link to /dev/urandom", [&] { fs::create_symlink("/dev/urandom", path); }},
        {"link to nothing", [&] { fs::create_symlink(dataFolder() + "gone", path); }},
    };
    for (const auto& [name, put] : damages) {
        SCOPED_TRACE(name);
        EXPECT_EQ(make(put), 0);
        // symlink_status does not follow links, so a link to a folder would not pass here.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(path)));
    }
    // The link was removed, not the device behind it.
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));

    fs::create_directories(dataFolder() + "elsewhere");
    files::replace(dataFolder() + "elsewhere/kept", "");
    EXPECT_EQ(make([&] { fs::create_symlink(dataFolder() + "elsewhere", path); }), 0);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_TRUE(files::exists(path + "/kept"));
}

TEST_F(FoldersTest, DownloadedTablesComeBeforeUnpackedAssetsAndThoseBeforePackagedOnes) {
    const std::string unpacked = dataFolder() + "game/realse/assets/string.xml";
    const std::string downloaded = dataFolder() + "game/res/string.xml";
    WorkAbsolutePath::CreateDirect("game/realse/assets");
    files::replace(unpacked, "");

    native::AppNoFirstRun();
    EXPECT_EQ(assets::find("string.xml"), KAVO_PACK_ASSETS "/string.xml") << "no version check, no unpacked assets";
    g_isUSEVERCHECK = true;
    native::AppNoFirstRun();
    EXPECT_EQ(assets::find("string.xml"), unpacked);
    // The fallback is decided file by file: the logo was not unpacked, so it still comes from the
    // package.
    EXPECT_EQ(assets::find("logo/logo.png"), KAVO_PACK_ASSETS "/logo/logo.png");
    native::AppIsFirstRun();
    EXPECT_EQ(assets::find("string.xml"), KAVO_PACK_ASSETS "/string.xml");

    native::AppNoFirstRun();
    files::replace(downloaded, "");
    EXPECT_EQ(assets::find("string.xml"), downloaded);
}

TEST_F(FoldersTest, TheDebugLogAppendsDatedLinesAndDoesNotRetryAFailedOpen) {
    const std::string path = dataFolder() + "logs/out.log";
    g_FileDef = FileDef(path);
    CFileRW::saveFileInLocalFormat("lost");
    files::makeFolders(dataFolder() + "logs");
    // The folder exists by now, but the failed open is remembered until a new FileDef is assigned.
    CFileRW::saveFileInLocalFormat("lost too");
    EXPECT_FALSE(files::exists(path));

    // Neither waits for a reader.
    putUnusable(path, Unusable::Pipe);
    g_FileDef = FileDef(path);
    CFileRW::saveFileInLocalFormat("lost as well");

    files::replace(path, "old ");
    g_FileDef = FileDef(path);
    CFileRW::saveFileInLocalFormatEx("a.cpp", 7, "%d gold", 5);
    // A text of 1024 bytes is left out as a whole, not cut, as the contents below show.
    CFileRW::saveFileInLocalFormatEx("a.cpp", 8, "%s", std::string(1024, 'x').c_str());
    EXPECT_EQ(files::read(path), "old [2024-05-15 10:00:00] a.cpp line:7 5 gold \r\n");
}

}  // namespace
}  // namespace kavo::test
