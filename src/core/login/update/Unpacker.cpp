#include "core/login/update/Unpacker.h"

#include <minizip/unzip.h>

#include <optional>

#include "base/Log.h"
#include "core/Owned.h"
#include "core/login/update/Installing.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Files.h"

namespace kavo {
namespace {

using Archive = Owned<std::remove_pointer_t<unzFile>, unzClose>;

std::uint64_t getCompressFileNum(const std::string& archivePath) {
    const Archive archive(unzOpen64(archivePath.c_str()));
    unz_global_info64 info{};
    return archive && unzGetGlobalInfo64(archive.get(), &info) == UNZ_OK ? info.number_entry : 0;
}

std::string entryName(unzFile archive) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    std::string name(info.size_filename, '\0');
    unzGetCurrentFileInfo64(archive, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0);
    standardpath(name);
    return name;
}

// None when the entry is damaged.
std::optional<std::string> entryBytes(unzFile archive) {
    if (unzOpenCurrentFile(archive) != UNZ_OK) return std::nullopt;
    std::string bytes;
    char block[4095];
    int count = 0;
    while ((count = unzReadCurrentFile(archive, block, sizeof block)) > 0) bytes.append(block, count);
    // Closing compares the checksum.
    if (unzCloseCurrentFile(archive) != UNZ_OK || count < 0) return std::nullopt;
    return bytes;
}

bool unpackEntry(unzFile archive, const std::string& path) {
    if (!CreateFileDir(path)) return false;
    if (path.ends_with('/')) return true;
    const auto bytes = entryBytes(archive);
    return bytes && files::replace(path, *bytes);
}

}  // namespace

Unpacker::Unpacker(PackageFiles sources, std::string targetFolder)
    : m_targetFolder(files::withSlash(std::move(targetFolder))),
      m_thread([this, sources = std::move(sources)](const std::stop_token& stop) { unCompressFile(sources, stop); }) {}

Unpacker::Progress Unpacker::progress() const {
    const std::lock_guard lock(m_mutex);
    return m_progress;
}

void Unpacker::unCompressFile(const PackageFiles& sources, const std::stop_token& stop) {
    const std::uint64_t inPackage = getCompressFileNum(sources.package);
    const std::uint64_t inMain = getCompressFileNum(sources.mainExpansion);
    const std::uint64_t inPatch = inMain > 0 ? getCompressFileNum(sources.patchExpansion) : 0;
    {
        const std::lock_guard lock(m_mutex);
        m_progress.total = inPackage + inMain + inPatch;
    }

    doCompressFile(sources.package, stop);
    if (inMain > 0) doCompressFile(sources.mainExpansion, stop);
    if (inPatch > 0) doCompressFile(sources.patchExpansion, stop);

    const std::lock_guard lock(m_mutex);
    m_progress.finished = true;
}

void Unpacker::doCompressFile(const std::string& archivePath, const std::stop_token& stop) {
    const Archive owner(unzOpen64(archivePath.c_str()));
    unzFile archive = owner.get();
    if (!archive) return;

    for (int at = unzGoToFirstFile(archive); at == UNZ_OK && !stop.stop_requested(); at = unzGoToNextFile(archive)) {
        const std::string name = entryName(archive);
        const bool isAsset = name.find("assets") != name.npos;
        if (isAsset && !(files::staysInside(name) && unpackEntry(archive, m_targetFolder + name))) {
            logLine("cannot unpack ", name, " of ", archivePath);
        }
        const std::lock_guard lock(m_mutex);
        ++m_progress.done;
    }
}

}  // namespace kavo
