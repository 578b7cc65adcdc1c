/*
 * Builds the paths of the loader's files under the installed folder, and on a first start copies
 * the packaged library into the cache, then records its version and digest and points the loader
 * at the copy.
 */
#include "core/platform/InstalledLibrary.h"

#include "core/data/Md5.h"
#include "core/platform/AppShell.h"
#include "core/platform/ShellValues.h"
#include "files/Files.h"

namespace kavo {
namespace {

std::string installedPath(const std::string& name) {
    return files::withSlash(g_myAppInstalledPath) + name;
}

}  // namespace

std::string localVersionPath() {
    return installedPath("cache/version.txt");
}

std::string libraryPointerPath() {
    return installedPath("cache/client.txt");
}

std::string libraryCopyPath(int number) {
    return installedPath("cache/runcore" + std::to_string(number) + ".so");
}

void calusomd5() {
    if (files::exists(libraryPointerPath())) return;
    const auto library = files::read(installedPath("lib/runcore.so"));
    const std::string copy = libraryCopyPath(0);
    // A failure at any of these steps leaves no pointer file, so the next call starts over with a
    // new copy. The shell's chmodFile answers 0 on success.
    if (!library || !files::replace(copy, *library) || appShell().chmodFile(copy) != 0) return;
    // The pointer comes last: once it exists, this is never tried again.
    if (files::replace(localVersionPath(), "0 " + md5Digest(*library))) files::replace(libraryPointerPath(), copy);
}

}  // namespace kavo
