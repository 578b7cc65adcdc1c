/*
 * Turns a package folder into a `Release` and lays that out for the updater. `readRelease` loads
 * the files and derives a version from a digest of their names and content, so equal content gives
 * an equal version. `packFileList` builds the list of folders and files, which serves both as
 * input to that digest and as the "vercheck.bin" that `writeUpdateFolder` writes. Each file goes
 * out through `write`, which first clears what stands in its way and throws when it fails.
 */
#include "server/UpdateFolder.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "core/data/Md5.h"
#include "core/data/PackedFile.h"
#include "files/Files.h"

namespace kavo::server {
namespace {

namespace fs = std::filesystem;

// The four bytes as they lie in memory, so in the host's byte order. The length is given because
// the bytes may hold zeros.
std::string asU32(std::size_t value) {
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

// Name, zero, folder flag, digest, zero, size. The folder "a" has no digest and size 0, which
// makes 8 bytes: 'a', 0, 1, 0 and four zeros.
std::string listEntry(const std::string& name, bool isFolder, const std::string& digest, std::size_t size) {
    return name + '\0' + static_cast<char>(isFolder) + digest + '\0' + asU32(size);
}

std::string pack(int version, std::string payload) {
    std::optional<std::string> file = PackedFile{version, std::move(payload)}.pack();
    if (!file) throw std::runtime_error("cannot pack a file of the update");
    return std::move(*file);
}

// What an earlier release left in the way of this one's file goes: a file where it has a folder, or a folder where it
// has the file.
void clearWay(const fs::path& root, const fs::path& path) {
    // Errors are only collected here: whatever could not be removed makes `write` fail and throw
    // afterwards.
    std::error_code error;
    fs::path at = root;
    // Only the folders below the root are looked at. For "parser/assets/a.png" these are "parser"
    // and "parser/assets".
    for (const fs::path& part : path.lexically_relative(root).parent_path()) {
        at /= part;
        if (fs::exists(fs::symlink_status(at, error)) && !fs::is_directory(at, error)) fs::remove(at, error);
    }
    if (fs::is_directory(fs::symlink_status(path, error))) fs::remove_all(path, error);
}

void write(const fs::path& root, const std::string& name, const std::string& bytes) {
    const fs::path path = root / name;
    clearWay(root, path);
    if (!files::makeFolders(path.parent_path()) || !files::replace(path, bytes)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

Release readRelease(const std::string& folder) {
    const fs::path assets = fs::path(folder) / "assets";
    if (!fs::is_directory(assets)) throw std::runtime_error("there is no folder " + assets.string());

    Release release{.library = files::read(fs::path(folder) / "lib/runcore.so")};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (auto bytes = files::read(entry.path())) release.assets[entry.path().lexically_relative(assets)] = *bytes;
    }
    constexpr std::size_t kVersionDigits = 7;
    // The version is still 0 here and is packed into the list, so the digest rests on the content
    // alone.
    const std::string digest = md5Digest(packFileList(release) + release.library.value_or(""));
    // Seven hex digits are at most 0xfffffff, or 268435455, which fits an `int`. Eight could
    // exceed it, and `std::stoi` would throw.
    release.version = std::stoi(digest.substr(0, kVersionDigits), nullptr, 16);
    return release;
}

std::string packFileList(const Release& release) {
    std::set<std::string> folders;
    std::string fileEntries;
    // Files are listed in descending order of name, while the folders, from a set, come in
    // ascending order and ahead of all files.
    for (auto file = release.assets.rbegin(); file != release.assets.rend(); ++file) {
        const auto& [name, bytes] = *file;
        fileEntries += listEntry(name, false, md5Digest(bytes), bytes.size());
        // Each slash ends the name of one enclosing folder: "a/b/c.png" adds "a" and "a/b". The
        // set drops repeats, which the count below relies on.
        for (std::size_t end = name.find('/'); end != name.npos; end = name.find('/', end + 1)) {
            folders.insert(name.substr(0, end));
        }
    }

    std::string list = asU32(folders.size() + release.assets.size());
    for (const std::string& name : folders) list += listEntry(name, true, "", 0);
    return pack(release.version, list + fileEntries);
}

void writeUpdateFolder(const std::string& folder, const Release& release) {
    const std::string root = files::withSlash(folder);
    for (const auto& [name, bytes] : release.assets) write(root, "parser/assets/" + name, bytes);
    write(root, "parser/assets/vercheck.bin", packFileList(release));
    if (release.library) write(root, "parser/lib/armeabi/runcore.bin", pack(release.version, *release.library));

    const std::string digest = release.library ? md5Digest(*release.library) : "";
    // Comes last, so that a failure on the way leaves the version file as it was, not naming a
    // release that is only partly written.
    write(root, "version.txt", std::to_string(release.version) + ' ' + digest);
}

}  // namespace kavo::server
