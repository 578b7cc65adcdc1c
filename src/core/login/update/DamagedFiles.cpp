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
    assets::setDamageHandler(refetchAtNextCheck);
}

void refetchAtNextCheck(const std::string& path) {
    const std::string folder = WorkAbsolutePath::unpackedAssetsPath();
    if (!path.starts_with(folder)) return;
    const std::string name = path.substr(folder.size());

    // The entry stays with no digest, so that the comparison finds it changed; a list emptied by removing it would
    // instead be taken for a device that has none and replaced by the server's without a download.
    FileList list = Loadmymd5version(localFileListPath());
    const auto entry = std::ranges::find(list, name, &CheckFileDef::name);
    if (entry != list.end() && !entry->isFolder && !entry->digest.empty()) {
        entry->digest.clear();
        if (!saveFileList(localFileListPath(), list)) logLine("cannot save the device's file list");
    }
    // An unknown release, as on a device without a record; the library stays the one recorded.
    const VersionRecord recorded = readVersionRecord(localVersionPath()).value_or(VersionRecord());
    if (recorded.number != VersionRecord().number &&
        !files::replace(localVersionPath(), std::to_string(VersionRecord().number) + ' ' + recorded.libraryDigest)) {
        logLine("cannot save the device's version record");
    }
    logLine(name, " is fetched again at the next version check");
}

}  // namespace kavo
