// Finds assets by name: in the search paths of downloaded files first, then among the packaged ones. Safe to call
// from any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/Files.h"

namespace kavo::assets {

// The folder of the packaged assets, with a trailing slash. The shell sets it before the launch.
std::string packagedFolder();
void setPackagedFolder(std::string folder);

std::vector<std::string> searchPaths();
void setSearchPaths(std::vector<std::string> folders);

// The file that `name` stands for, or an empty text. An absolute name stands for itself; a relative one cannot
// leave the folders searched. Asking is not an error.
std::string find(std::string_view name);
bool exists(std::string_view name);

// Like `find`, for an asset that is needed: one that is not there is logged and remembered as missing, unless it is
// there but damaged.
std::string require(std::string_view name);
// Like `require`, for a reader that checks what it finds: each copy of `name` that `accept` refuses, downloaded ones
// first, is reported damaged and the next one is tried. The path taken, or an empty text when none was.
std::string requireIntact(std::string_view name, const std::function<bool(const std::string& path)>& accept);
// As `files::read`.
std::optional<std::string> read(std::string_view name, std::size_t limit = files::kMaxReadSize);

// A file that proved damaged when it was read: it is logged, and found no more until a file is written in its place,
// so that a copy in a later folder serves meanwhile. The handler hears of it, on the thread that found it.
void reportDamaged(const std::string& path);
void setDamageHandler(std::function<void(const std::string& path)> handler);

// Everything that was needed and not found so far, sorted. The game adds what it looks up itself, such as text keys.
std::vector<std::string> missing();
void noteMissing(std::string_view name);
void forgetMissing();

}  // namespace kavo::assets
