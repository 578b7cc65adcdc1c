#include "core/login/update/DamagedFiles.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "core/login/update/FileList.h"
#include "core/login/update/Installing.h"
#include "core/platform/InstalledLibrary.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Assets.h"
#include "files/Files.h"

namespace kavo {

void watchForDamagedUpdates() {
    assets::setDamageHandler([](const std::string& path) { refetchAtNextCheck(path); });
}

void refetchAtNextCheck(const std::string& path) {
    refetchAtNextCheck(std::vector{path});
}

void refetchAtNextCheck(const std::vector<std::string>& paths) {
    const std::string folder = WorkAbsolutePath::unpackedAssetsPath();
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        if (path.starts_with(folder)) names.push_back(path.substr(folder.size()));
    }
    if (names.empty()) return;
    const auto isNamed = [&](const std::string& entry) {
        return std::ranges::any_of(names, [&](const std::string& name) {
            return entry.starts_with(name) && (entry.size() == name.size() || entry[name.size()] == '/');
        });
    };

    // The entries stay with no digest, so that the comparison finds them changed; a list emptied by removing them
    // would instead be taken for a device that has none, whose files are compared one by one.
    FileList list = Loadmymd5version(localFileListPath());
    bool changed = false;
    for (CheckFileDef& entry : list) {
        if (entry.isFolder || entry.digest.empty() || !isNamed(entry.name)) continue;
        entry.digest.clear();
        changed = true;
    }
    if (changed && !saveFileList(localFileListPath(), list)) logLine("cannot save the device's file list");
    // An unknown release, as on a device without a record; the library stays the one recorded.
    const VersionRecord recorded = readVersionRecord(localVersionPath()).value_or(VersionRecord());
    if (recorded.number != VersionRecord().number &&
        !files::replace(localVersionPath(), std::to_string(VersionRecord().number) + ' ' + recorded.libraryDigest)) {
        logLine("cannot save the device's version record");
    }
    for (const std::string& name : names) logLine(name, " is fetched again at the next version check");
}

}  // namespace kavo
