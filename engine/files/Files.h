// Whole files on the device's storage. Safe to call from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavo::files {

// The app's own writable folder, with a trailing slash. The shell sets it before the launch.
const std::string& writableFolder();
void setWritableFolder(std::string folder);

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);

enum class Access { Everyone, OwnerOnly };

// Writes a temporary file, flushes it and renames it over `path`, so a failure leaves the old file whole.
bool replace(const std::string& path, std::string_view bytes, Access access = Access::Everyone);

// Makes the folder and those above it; true when it exists afterwards.
bool makeFolders(const std::string& path);

// Whether `name`, put after a folder, stays inside it: not empty, not absolute, no ".." component and no NUL.
bool staysInside(std::string_view name);

// `folder` ending in exactly one slash; an empty text stays empty.
std::string withSlash(std::string folder);

}  // namespace kavo::files
