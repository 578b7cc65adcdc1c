/*
 * Resolves asset names to paths by trying each search folder in order and the packaged folder
 * last, passing over files whose current state is recorded as damaged. Lookups go through `find`;
 * `require` adds the record of missing names, and `requireIntact` alternates lookup and damage
 * report until a copy is accepted. All state sits in globals behind one mutex, which is held only
 * to copy or change them, never during file checks, logging or callbacks.
 */
#include "files/Assets.h"

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>

#include "base/Log.h"
#include "files/Files.h"

namespace kavo::assets {
namespace {

// Guards all the variables below. The helpers lock it themselves and it is not recursive, so
// calling one while holding it would deadlock.
std::mutex g_mutex;
std::string g_packagedFolder;
std::vector<std::string> g_searchPaths;
std::set<std::string> g_missing;
// The file as it was when it proved damaged: a file written in its place is found again.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    // A difference in any one field makes the file count as new.
    bool operator==(const Stamp&) const = default;
};
std::map<std::string, Stamp, std::less<>> g_damaged;
std::function<void(const std::string&)> g_damageHandler;

// Returns a copy, so callers can walk it without the lock. An empty packaged folder is left out,
// since a bare name would otherwise resolve against the working directory.
std::vector<std::string> allFolders() {
    const std::lock_guard lock(g_mutex);
    std::vector<std::string> folders = g_searchPaths;
    if (!g_packagedFolder.empty()) folders.push_back(g_packagedFolder);
    return folders;
}

// True the first time that a name is reported.
bool remember(std::string_view name) {
    const std::lock_guard lock(g_mutex);
    return g_missing.emplace(name).second;
}

// `stat` follows links, so the stamp describes the target. None for a missing file, a folder or a
// pipe.
std::optional<Stamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Seconds and nanoseconds join in one number: 2 s and 5 ns give 2,000,000,005.
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    return Stamp{status.st_dev, status.st_ino, status.st_size,
                 status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

bool isDamaged(const std::string& path, const Stamp& stamp) {
    const std::lock_guard lock(g_mutex);
    const auto found = g_damaged.find(path);
    return found != g_damaged.end() && found->second == stamp;
}

// A regular file that has not proved damaged as it stands.
bool isUsable(const std::string& path) {
    const std::optional<Stamp> stamp = stampOf(path);
    return stamp && !isDamaged(path, *stamp);
}

bool hasDamagedCopy(std::string_view name) {
    if (name.starts_with('/')) {
        const std::string path(name);
        const std::optional<Stamp> stamp = stampOf(path);
        return stamp && isDamaged(path, *stamp);
    }
    if (!files::staysInside(name)) return false;
    for (std::string& path : allFolders()) {
        path += name;
        if (const std::optional<Stamp> stamp = stampOf(path); stamp && isDamaged(path, *stamp)) return true;
    }
    return false;
}

}  // namespace

std::string packagedFolder() {
    const std::lock_guard lock(g_mutex);
    return g_packagedFolder;
}

void setPackagedFolder(std::string folder) {
    const std::lock_guard lock(g_mutex);
    g_packagedFolder = files::withSlash(std::move(folder));
}

std::vector<std::string> searchPaths() {
    const std::lock_guard lock(g_mutex);
    return g_searchPaths;
}

void setSearchPaths(std::vector<std::string> folders) {
    // The slash lets lookups simply append the name: "a/b" becomes "a/b/", then "a/b/x.png".
    for (std::string& folder : folders) folder = files::withSlash(std::move(folder));
    const std::lock_guard lock(g_mutex);
    g_searchPaths = std::move(folders);
}

std::string find(std::string_view name) {
    if (name.starts_with('/')) return isUsable(std::string(name)) ? std::string(name) : std::string();
    // Refuses an empty name and any ".." component, such as "../x".
    if (!files::staysInside(name)) return {};
    for (std::string& path : allFolders()) {
        path += name;
        if (isUsable(path)) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !find(name).empty();
}

std::string require(std::string_view name) {
    std::string path = find(name);
    // A name whose every copy proved damaged is not missing; that was logged as it happened.
    if (path.empty() && !hasDamagedCopy(name) && remember(name)) {
        std::string searched;
        for (const std::string& folder : allFolders()) searched += ' ' + folder;
        logLine("missing asset \"", name, "\"; searched", searched);
    }
    return path;
}

std::string requireIntact(std::string_view name, const std::function<bool(const std::string& path)>& accept) {
    // Each refused copy is found no more, so the search ends.
    for (std::string path = require(name); !path.empty(); path = find(name)) {
        if (accept(path)) return path;
        reportDamaged(path);
    }
    return {};
}

void reportDamaged(const std::string& path) {
    const std::optional<Stamp> stamp = stampOf(path);
    if (!stamp) return;
    std::function<void(const std::string&)> handler;
    {
        const std::lock_guard lock(g_mutex);
        const auto [entry, added] = g_damaged.try_emplace(path, *stamp);
        // The same file state reported again ends here, so it is logged and handed to the handler
        // once. A changed file gets its new stamp and is reported afresh.
        if (!added && entry->second == *stamp) return;
        entry->second = *stamp;
        handler = g_damageHandler;
    }
    logLine("damaged file \"", path, "\" is not used");
    // Called on a copy and without the lock, so the handler may itself call functions of this
    // namespace.
    if (handler) handler(path);
}

void setDamageHandler(std::function<void(const std::string& path)> handler) {
    const std::lock_guard lock(g_mutex);
    g_damageHandler = std::move(handler);
}

std::optional<std::string> read(std::string_view name, std::size_t limit) {
    const std::string path = require(name);
    return path.empty() ? std::nullopt : files::read(path, limit);
}

std::vector<std::string> missing() {
    const std::lock_guard lock(g_mutex);
    return {g_missing.begin(), g_missing.end()};
}

// Shares its set with `require`, so a name that either has recorded is not logged again until
// `forgetMissing`.
void noteMissing(std::string_view name) {
    if (remember(name)) logLine("missing ", name);
}

void forgetMissing() {
    const std::lock_guard lock(g_mutex);
    g_missing.clear();
}

}  // namespace kavo::assets
