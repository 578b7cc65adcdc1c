#include "core/login/update/Installing.h"

#include <cstdio>
#include <sstream>

#include "core/data/Md5.h"
#include "core/data/PackedFile.h"
#include "core/platform/AppShell.h"
#include "core/platform/InstalledLibrary.h"
#include "files/Files.h"

namespace kavo {
namespace {

constexpr std::size_t kMaxVersionFileSize = 100;
constexpr std::size_t kMaxPointerFileSize = 400;
constexpr int kLibraryCopies = 200;

std::string readStart(const std::string& path, std::size_t size) {
    return files::readStart(path, size).value_or("");
}

// Gives the path of the first copy that is not running and can be written.
std::optional<std::string> writeLibraryCopy(const std::string& library) {
    const std::string running = readStart(libraryPointerPath(), kMaxPointerFileSize);
    for (int number = 0; number < kLibraryCopies; ++number) {
        const std::string candidate = libraryCopyPath(number);
        if (candidate != running && files::replace(candidate, library)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<VersionRecord> readVersionRecord(const std::string& path) {
    std::istringstream text(readStart(path, kMaxVersionFileSize));
    VersionRecord record;
    if (!(text >> record.number)) return std::nullopt;
    text >> record.libraryDigest;
    return record;
}

InstallResult installLibrary(const std::string& packedPath, const std::string& digest) {
    // Checked before it is written, so that a forged library never lies where the loader looks.
    const auto library = PackedFile::unpack(files::read(packedPath, PackedFile::kMaxFileSize).value_or(""));
    if (!library || md5Digest(library->payload) != digest) return InstallResult::Rejected;

    const auto copy = writeLibraryCopy(library->payload);
    if (!copy) return InstallResult::NoPlace;
    if (appShell().chmodFile(*copy) == 0 && FileDigest(*copy) == digest &&
        files::replace(libraryPointerPath(), *copy)) {
        return InstallResult::Installed;
    }
    std::remove(copy->c_str());
    return InstallResult::Rejected;
}

bool CreateFileDir(const std::string& filePath) {
    return files::makeFolders(filePath.substr(0, filePath.rfind('/')));
}

bool mycopyfile(const std::string& from, const std::string& to) {
    const auto bytes = files::read(from);
    return bytes && CreateFileDir(to) && files::replace(to, *bytes);
}

}  // namespace kavo
