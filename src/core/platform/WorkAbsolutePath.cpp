/*
 * Works out the folders the game reads from and writes to, creates them, and tells the asset
 * loader where to search. The resource path and the choice to use unpacked assets can be set in
 * either order, since each setter rebuilds the search list. Paths are brought to single forward
 * slashes before they are stored or walked.
 */
#include "core/platform/WorkAbsolutePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <vector>

#include "base/Log.h"
#include "core/platform/AppShell.h"
#include "files/Assets.h"
#include "files/Files.h"

namespace kavo {
namespace {

constexpr const char* kSdCardFolder = "/mnt/sdcard/";
constexpr mode_t kFolderMode = 0755;

std::atomic<bool> g_useUnpackedAssets = false;

std::string standardized(std::string path) {
    standardpath(path);
    return path;
}

void updateSearchPaths() {
    // With no resource path yet, the folders would hang off the root. The choice of unpacked
    // assets is kept in its flag and takes effect when setResPath runs.
    if (WorkAbsolutePath::g_ResPath.empty()) return;
    std::vector<std::string> folders{WorkAbsolutePath::g_ResassetPath};
    if (g_useUnpackedAssets) folders.push_back(WorkAbsolutePath::unpackedAssetsPath());
    assets::setSearchPaths(std::move(folders));
}

bool ensureFolder(const std::string& path) {
    // mkdir also fails for a folder that is already there, so existence counts as success. This
    // lets the walk pass parents the app could not create itself.
    return ::mkdir(path.c_str(), kFolderMode) == 0 || ::access(path.c_str(), F_OK) == 0;
}

// Removes a link itself, never what it leads to.
void clearWayForFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The first test follows links, so a link to a folder may stay. The second looks at the link
    // itself, so one that leads nowhere still counts as present and is removed.
    if (fs::is_directory(path, error) || !fs::exists(fs::symlink_status(path, error))) return;
    if (fs::remove(path, error)) {
        logLine("replaced what stood in the place of the folder ", path);
    } else {
        logLine("cannot replace what stands in the place of the folder ", path, ": ", error.message());
    }
}

}  // namespace

const std::string& WorkAbsolutePath::GetAbsolutePath() {
    // Worked out once and then kept, so the shell must be installed before the first call; the
    // default shell would settle it on the writable folder.
    if (g_AbsolutePath.empty()) {
        g_AbsolutePath = appShell().IsSDInStore() > 0 ? kSdCardFolder : files::writableFolder();
        replace_all(g_AbsolutePath, "\\", "/");
    }
    return g_AbsolutePath;
}

void WorkAbsolutePath::setResPath(std::string path) {
    g_ResPath = standardized(std::move(path));
    // The given path may end in a slash or not: "/a/" and "/a" both give "/a/DownLoad/".
    g_DownLoadPath = standardized(g_ResPath + "/DownLoad/");
    g_ResassetPath = standardized(g_ResPath + "/res/");
    g_UpdateresourcesPath = standardized(g_ResPath + "/updateresources/");
    files::setOwnFolder(g_ResPath);
    updateSearchPaths();
}

WorkAbsolutePath::CreateResult WorkAbsolutePath::CreateDirect(std::string_view name) {
    if (name.empty()) return kNoName;
    const std::string path = standardized(GetAbsolutePath() + std::string(name) + '/');
    // Creates the parents first by cutting at each slash after the root: "/mnt/sdcard/kavo/" gives
    // "/mnt", "/mnt/sdcard", "/mnt/sdcard/kavo". The slash appended above makes the last folder
    // part of the walk.
    for (std::size_t end = path.find('/', 1); end != path.npos; end = path.find('/', end + 1)) {
        if (!ensureFolder(path.substr(0, end))) return kCannotCreate;
    }
    return kCreated;
}

WorkAbsolutePath::CreateResult WorkAbsolutePath::CreateOwnFolder(std::string_view name) {
    if (name.empty()) return kNoName;
    std::string path = standardized(GetAbsolutePath() + std::string(name));
    // With a slash at the end, the system would look through a link to its target, and the link
    // itself would go unnoticed.
    if (path.size() > 1 && path.ends_with('/')) path.pop_back();
    clearWayForFolder(path);
    return CreateDirect(name);
}

std::string WorkAbsolutePath::unpackedAssetsPath() {
    return standardized(g_ResPath + "/realse/assets/");
}

void WorkAbsolutePath::useUnpackedAssets(bool use) {
    // Set first, because updateSearchPaths reads it.
    g_useUnpackedAssets = use;
    updateSearchPaths();
}

void standardpath(std::string& path) {
    std::ranges::replace(path, '\\', '/');
    // In one pass: a name of millions of slashes takes no longer than its length.
    const auto slashes = [](char left, char right) { return left == '/' && right == '/'; };
    // Keeps the first slash of each run, so "a///b" becomes "a/b".
    path.erase(std::unique(path.begin(), path.end(), slashes), path.end());
}

// Searches from the start again after each replacement, so matches that a replacement forms are
// replaced too: "//" to "/" turns "a///b" into "a//b" and then "a/b". An empty `from` is found in
// any text, so it takes the other branch, which leaves the text alone.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    // A replacement that contains `from` would never end.
    if (to.find(from) != to.npos) return replace_all_distinct(text, from, to);
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) text.replace(at, from.size(), to);
}

void replace_all_distinct(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    // Continues behind the inserted text, so "a" to "aa" turns "aba" into "aabaa" and ends.
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace kavo
