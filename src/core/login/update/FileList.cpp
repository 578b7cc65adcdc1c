#include "core/login/update/FileList.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "base/Log.h"
#include "core/Temporaries.h"
#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/net/HttpDownload.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Files.h"

namespace kavo {
namespace {

// A file is downloaded next to its place under a longer name, which its last component must leave room for.
const std::size_t kTemporaryExtraLength = files::temporaryExtraLength(kDownloadSuffix);
// The device's own list lies among the assets, under this name.
constexpr std::string_view kOwnListName = "vercheck.bin";
// Enough of a refused name to tell it in the log.
constexpr std::size_t kLoggedNameLength = 80;

// Whether a component is named as the game's temporaries are (a file's name, a process number and a suffix), so that
// one of them could stand in its place or a start could take it for one that an ended process left behind. A name
// that only ends in a suffix is neither.
bool isTemporaryName(std::string_view component) {
    static const std::vector<std::string> suffixes = temporarySuffixes();
    return std::ranges::any_of(suffixes, [component](const std::string& suffix) {
        return files::temporaryOwner(component, suffix).has_value();
    });
}

// Whether each component of a tidy name is one that the file system takes and that names something of its own.
bool componentsFit(std::string_view name, bool isFolder) {
    while (true) {
        const std::size_t end = name.find('/');
        const std::string_view component = name.substr(0, end);
        const std::size_t room = end == name.npos && !isFolder ? NAME_MAX - kTemporaryExtraLength : NAME_MAX;
        if (component.empty() || component == "." || component.size() > room || isTemporaryName(component)) {
            return false;
        }
        if (end == name.npos) return true;
        name.remove_prefix(end + 1);
    }
}

// Tidies the name of an entry, and tells whether it is one that the device can store below the assets folder.
bool tidyName(CheckFileDef& entry) {
    // Longer than any path even before its slashes are collapsed.
    if (entry.name.size() >= PATH_MAX) return false;
    if (std::ranges::any_of(entry.name, [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return false;
    standardpath(entry.name);
    const std::size_t pathLength =
        WorkAbsolutePath::unpackedAssetsPath().size() + entry.name.size() + kTemporaryExtraLength;
    const bool isOwnList =
        entry.name == kOwnListName || (entry.name.starts_with(kOwnListName) && entry.name[kOwnListName.size()] == '/');
    return pathLength < PATH_MAX && !isOwnList && files::staysInside(entry.name) &&
           componentsFit(entry.name, entry.isFolder);
}

// Orders names so that the names below a folder follow it at once: a slash comes before any other byte.
bool beforeInTree(const CheckFileDef* left, const CheckFileDef* right) {
    const auto key = [](char c) { return c == '/' ? 0 : static_cast<unsigned char>(c) + 1; };
    return std::ranges::lexicographical_compare(left->name, right->name, {}, key, key);
}

// The first name that the list gives twice, or that it gives for a file and for more below it; none when each entry
// has a place of its own.
const std::string* clashingName(const FileList& list) {
    std::vector<const CheckFileDef*> sorted;
    sorted.reserve(list.size());
    for (const CheckFileDef& entry : list) sorted.push_back(&entry);
    std::ranges::sort(sorted, beforeInTree);
    // What lies below a file, if anything, is what follows it.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const std::string& earlier = sorted[i - 1]->name;
        const std::string& later = sorted[i]->name;
        if (earlier == later) return &later;
        if (!sorted[i - 1]->isFolder && later.starts_with(earlier) && later[earlier.size()] == '/') return &earlier;
    }
    return nullptr;
}

// None for a list that is damaged, cut short, or names something that is no file of the assets folder.
std::optional<FileList> readFileList(const std::string& path, bool checkMarker) {
    File7zStream file(File7zStream::Mode::ReadPath, path, checkMarker);
    std::uint32_t count = 0;
    if (!file.good() || !file.readCount(count, sizeof(CheckFileDef))) return std::nullopt;

    FileList list;
    while (list.size() < count) {
        if (file.remaining() == 0) return std::nullopt;
        CheckFileDef& entry = list.emplace_back();
        file >> entry.name >> entry.isFolder >> entry.digest >> entry.size;
        if (!tidyName(entry)) {
            logLine("the file list ", path, " names \"", entry.name.substr(0, kLoggedNameLength),
                    "\", which is no file of the assets folder");
            return std::nullopt;
        }
    }
    if (const std::string* clash = clashingName(list)) {
        logLine("the file list ", path, " gives \"", clash->substr(0, kLoggedNameLength), "\" more than one place");
        return std::nullopt;
    }
    return list;
}

std::string asU32(std::uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace

std::string localFileListPath() {
    return WorkAbsolutePath::unpackedAssetsPath() + std::string(kOwnListName);
}

FileList Loadmymd5version(const std::string& path) {
    return readFileList(path, false).value_or(FileList());
}

bool saveFileList(const std::string& path, const FileList& list) {
    std::string payload = asU32(static_cast<std::uint32_t>(list.size()));
    for (const CheckFileDef& entry : list) {
        payload += entry.name + '\0' + static_cast<char>(entry.isFolder) + entry.digest + '\0' + asU32(entry.size);
    }
    const std::int32_t version = PackedFile::versionOf(files::read(path, PackedFile::kMaxFileSize).value_or(""));
    const std::optional<std::string> packed = PackedFile{version, std::move(payload)}.pack();
    return packed && files::replace(path, *packed);
}

std::optional<FileList> Loadservermd5version(const std::string& path) {
    return readFileList(path, true);
}

bool hasFiles(const FileList& list) {
    return std::ranges::find(list, false, &CheckFileDef::isFolder) != list.end();
}

const CheckFileDef* FindCheckFileDefByVec(const CheckFileDef& wanted, const FileList& list) {
    const auto firstFile = std::ranges::find(list, false, &CheckFileDef::isFolder);
    const auto end = wanted.isFolder ? firstFile : list.end();
    const auto found = wanted.isFolder
                           ? std::ranges::find(list.begin(), end, wanted.name, &CheckFileDef::name)
                           : std::ranges::lower_bound(firstFile, end, wanted.name, std::greater(), &CheckFileDef::name);
    return found != end && found->name == wanted.name ? &*found : nullptr;
}

DownloadPlan Checkmd5version(const FileList& local, const FileList& server, const InstalledDigest& installedDigest) {
    DownloadPlan plan;
    const auto isInPlace = [&](const CheckFileDef& entry) {
        // Without a list, a folder is made along with the first file in it.
        if (local.empty()) return entry.isFolder || installedDigest(entry.name) == entry.digest;
        const CheckFileDef* own = FindCheckFileDefByVec(entry, local);
        return own && (entry.isFolder || own->digest == entry.digest);
    };
    for (const CheckFileDef& entry : server) {
        if (isInPlace(entry)) continue;
        plan.queue.push_back(entry);
        plan.totalBytes += entry.size;
        if (!entry.isFolder) ++plan.fileCount;
    }
    return plan;
}

}  // namespace kavo
