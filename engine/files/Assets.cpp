#include "files/Assets.h"

#include <mutex>
#include <set>

#include "base/Log.h"
#include "files/Files.h"

namespace kavo::assets {
namespace {

std::mutex g_mutex;
std::string g_packagedFolder;
std::vector<std::string> g_searchPaths;
std::set<std::string> g_missing;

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
    for (std::string& folder : folders) folder = files::withSlash(std::move(folder));
    const std::lock_guard lock(g_mutex);
    g_searchPaths = std::move(folders);
}

std::string find(std::string_view name) {
    if (name.starts_with('/')) return files::exists(std::string(name)) ? std::string(name) : std::string();
    if (!files::staysInside(name)) return {};
    for (std::string& path : allFolders()) {
        path += name;
        if (files::exists(path)) return path;
    }
    return {};
}

bool exists(std::string_view name) {
    return !find(name).empty();
}

std::string require(std::string_view name) {
    std::string path = find(name);
    if (path.empty() && remember(name)) {
        std::string searched;
        for (const std::string& folder : allFolders()) searched += ' ' + folder;
        logLine("missing asset \"", name, "\"; searched", searched);
    }
    return path;
}

std::optional<std::string> read(std::string_view name, std::size_t limit) {
    const std::string path = require(name);
    return path.empty() ? std::nullopt : files::read(path, limit);
}

std::vector<std::string> missing() {
    const std::lock_guard lock(g_mutex);
    return {g_missing.begin(), g_missing.end()};
}

void noteMissing(std::string_view name) {
    if (remember(name)) logLine("missing ", name);
}

void forgetMissing() {
    const std::lock_guard lock(g_mutex);
    g_missing.clear();
}

}  // namespace kavo::assets
