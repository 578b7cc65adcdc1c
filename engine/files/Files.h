// Whole files on the device's storage. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::files {

// The app's own writable folder, with a trailing slash. The shell sets it before the launch.
const std::string& writableFolder();
void setWritableFolder(std::string folder);

// Whether `path` is a regular file.
bool exists(const std::string& path);

// What a file read whole may hold unless its reader knows better: more than any picture or library that a game
// ships, little enough to keep a phone alive.
inline constexpr std::size_t kMaxReadSize = std::size_t{256} << 20;

// The bytes of a regular file of at most `limit` bytes. None when the file is missing, is not a regular file (a
// folder or a pipe is neither read nor waited for), is larger, or cannot be read; the last three are logged.
std::optional<std::string> read(const std::string& path, std::size_t limit = kMaxReadSize);
// The first `size` bytes of a regular file, or all of a shorter one; none as for `read`.
std::optional<std::string> readStart(const std::string& path, std::size_t size);

enum class Access { Everyone, OwnerOnly };

// The folder that holds the game's own files. Where one of its files belongs, a folder found in the way is removed with
// all that it holds, but only inside this folder; elsewhere it stays, and the file cannot be written there.
void setOwnFolder(std::string folder);

// The temporary file that this process writes on its way to `path`: beside it, named after the process and ending in
// `suffix` (".new" for `replace`), so that two processes writing one file never take each other's temporary.
std::string temporaryPath(const std::string& path, std::string_view suffix);
// How many bytes longer than its file's name the name of a temporary ending in `suffix` can be.
std::size_t temporaryExtraLength(std::string_view suffix);
// The process that made a temporary of this file name (no folder) ending in `suffix`; none for any other name.
std::optional<long> temporaryOwner(std::string_view name, std::string_view suffix);
// The suffix of the temporaries of `replace`.
inline constexpr std::string_view kReplacingSuffix = ".new";

// Writes a temporary file, flushes it and renames it over `path`, so a failure leaves the old file whole.
bool replace(const std::string& path, std::string_view bytes, Access access = Access::Everyone);

// A temporary file, which only its writer uses, opened for writing. It is made new: whatever stood at its path (a
// file, a link, a pipe, a folder as `setOwnFolder` says) is removed first, so that nothing is written through a link
// or waited for. Null, with `errno` set, when it cannot be made.
std::FILE* createFresh(const std::string& path);
// Renames a finished temporary file over `path`. A link or another file that stands there is replaced, a folder is
// removed as `setOwnFolder` says. False, with `errno` set, when the file is not in place.
bool moveIntoPlace(const std::string& temporary, const std::string& path);
// A regular file opened for appending, made when it is missing. Null for a link, a pipe, a device or a folder, which
// is neither written nor waited for.
std::FILE* openForAppending(const std::string& path);

// Makes the folder and those above it; true when it exists afterwards.
bool makeFolders(const std::string& path);
// The same for a folder of the game's own: where anything but a folder stands on the way inside the own folder (a
// file, a pipe, a link that leads to no folder), it is removed first, and `removed` learns its path.
bool makeOwnFolders(const std::string& path, std::vector<std::string>& removed);

// Whether `name`, put after a folder, stays inside it: not empty, not absolute, no ".." component and no NUL.
bool staysInside(std::string_view name);

// `folder` ending in exactly one slash; an empty text stays empty.
std::string withSlash(std::string folder);

}  // namespace kavo::files
