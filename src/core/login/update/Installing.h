// Puts the downloaded parts of a release in their places on the device.
#pragma once

#include <optional>
#include <string>

namespace kavo {

// The content of a "version.txt".
struct VersionRecord {
    int number = -1;
    std::string libraryDigest;
};

// None when the file is missing or does not begin with a number.
std::optional<VersionRecord> readVersionRecord(const std::string& path);

enum class InstallResult {
    Installed,
    // The download is not the published library, or the shell cannot make it accessible.
    Rejected,
    // No copy could be written, or the loader could not be pointed at it.
    CannotWrite,
};

// Unpacks a library next to the running one and, only if it has the digest, has the loader start it from now on.
InstallResult installLibrary(const std::string& packedPath, const std::string& digest);

// Makes the folder that a file is to lie in.
bool CreateFileDir(const std::string& filePath);
bool mycopyfile(const std::string& from, const std::string& to);

}  // namespace kavo
