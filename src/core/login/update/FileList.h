// The list of a release's resource files ("vercheck.bin"), and what to download to get from one list to another.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace kavo {

struct CheckFileDef {
    std::string name;  // below "assets/"
    bool isFolder = false;
    std::string digest;
    std::uint32_t size = 0;
};

// The folders first, then the files in descending order of name.
using FileList = std::vector<CheckFileDef>;

struct DownloadPlan {
    std::deque<CheckFileDef> queue;
    std::uint32_t fileCount = 0;
    std::uint64_t totalBytes = 0;
};

// Where the device keeps its list.
std::string localFileListPath();

// The device's list; empty when it is missing or damaged.
FileList Loadmymd5version(const std::string& path);
// Replaces the list at `path`, keeping its version word.
bool saveFileList(const std::string& path, const FileList& list);
// None when the list is damaged, or names something outside the assets folder.
std::optional<FileList> Loadservermd5version(const std::string& path);

// The entry of the same kind and name, or null.
const CheckFileDef* FindCheckFileDefByVec(const CheckFileDef& wanted, const FileList& list);

// What is new or changed on the server. Without a local list nothing can be compared, and the plan is empty.
DownloadPlan Checkmd5version(const FileList& local, const FileList& server);

}  // namespace kavo
