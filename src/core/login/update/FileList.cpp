#include "core/login/update/FileList.h"

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Files.h"

namespace kavo {
namespace {

std::optional<FileList> readFileList(const std::string& path, bool checkMarker) {
    File7zStream file(File7zStream::Mode::ReadPath, path, checkMarker);
    std::uint32_t count = 0;
    if (!file.good() || !file.readCount(count, sizeof(CheckFileDef))) return std::nullopt;

    FileList list;
    while (list.size() < count) {
        if (file.remaining() == 0) return std::nullopt;
        CheckFileDef& entry = list.emplace_back();
        file >> entry.name >> entry.isFolder >> entry.digest >> entry.size;
        standardpath(entry.name);
    }
    return list;
}

std::string asU32(std::uint32_t value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

}  // namespace

std::string localFileListPath() {
    return WorkAbsolutePath::unpackedAssetsPath() + "vercheck.bin";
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
    std::optional<FileList> list = readFileList(path, true);
    if (list && !std::ranges::all_of(*list, files::staysInside, &CheckFileDef::name)) {
        logLine("the server's file list names something outside the assets folder");
        return std::nullopt;
    }
    return list;
}

const CheckFileDef* FindCheckFileDefByVec(const CheckFileDef& wanted, const FileList& list) {
    const auto firstFile = std::ranges::find(list, false, &CheckFileDef::isFolder);
    const auto end = wanted.isFolder ? firstFile : list.end();
    const auto found = wanted.isFolder
                           ? std::ranges::find(list.begin(), end, wanted.name, &CheckFileDef::name)
                           : std::ranges::lower_bound(firstFile, end, wanted.name, std::greater(), &CheckFileDef::name);
    return found != end && found->name == wanted.name ? &*found : nullptr;
}

DownloadPlan Checkmd5version(const FileList& local, const FileList& server) {
    DownloadPlan plan;
    if (local.empty()) return plan;
    for (const CheckFileDef& entry : server) {
        const CheckFileDef* own = FindCheckFileDefByVec(entry, local);
        if (own && (entry.isFolder || own->digest == entry.digest)) continue;
        plan.queue.push_back(entry);
        plan.totalBytes += entry.size;
        if (!entry.isFolder) ++plan.fileCount;
    }
    return plan;
}

}  // namespace kavo
