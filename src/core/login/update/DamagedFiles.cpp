#include "core/login/update/DamagedFiles.h"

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

    FileList list = Loadmymd5version(localFileListPath());
    if (std::erase_if(list, [&](const CheckFileDef& entry) { return entry.name == name; }) > 0 &&
        !saveFileList(localFileListPath(), list)) {
        logLine("cannot save the device's file list");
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
