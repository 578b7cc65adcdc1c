// Lays a release out as the files that a resource server offers to the updater.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace kavo::server {

struct Release {
    int version = 0;
    // The content of each file, by its name below "assets/".
    std::map<std::string, std::string> assets;
    // Without one the version file names no digest, which suits a device that has no installed library either.
    std::optional<std::string> library;
};

// The release in a folder that is laid out as a package is: "assets/...", and perhaps "lib/runcore.so". Its version
// follows from its content. Throws `std::runtime_error` when there is no "assets" folder.
Release readRelease(const std::string& folder);

// The release's "vercheck.bin".
std::string packFileList(const Release& release);

// Writes the version file, the file list, the assets and the packed library. Throws `std::runtime_error` on failure.
void writeUpdateFolder(const std::string& folder, const Release& release);

}  // namespace kavo::server
