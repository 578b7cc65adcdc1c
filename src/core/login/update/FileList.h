// The list of a release's resource files ("vercheck.bin"), and what to download to get from one list to another.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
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

// Of a name: no control characters, runs of slashes counted as one, within what the file system takes for a name and
// for a whole path below the assets folder, and no component that leaves the folder or stands for it.

// The device's list; empty when it is missing, damaged, cut short or holds a name that breaks the rule above.
FileList Loadmymd5version(const std::string& path);
// Replaces the list at `path`, keeping its version word.
bool saveFileList(const std::string& path, const FileList& list);
// None when the list is damaged, cut short or holds a name that breaks the rule above.
std::optional<FileList> Loadservermd5version(const std::string& path);

// Whether the list names a file, not only folders.
bool hasFiles(const FileList& list);

// The entry of the same kind and name, or null.
const CheckFileDef* FindCheckFileDefByVec(const CheckFileDef& wanted, const FileList& list);

// The digest of the copy of a listed file that the device would read; empty when it has none.
using InstalledDigest = std::function<std::string(const std::string& name)>;

// What is new or changed on the server. On a device without a list (`local` empty), each file is compared by the
// digest of its copy on the device instead.
DownloadPlan Checkmd5version(const FileList& local, const FileList& server, const InstalledDigest& installedDigest);

}  // namespace kavo
