// What can stand where the client expects a file that it reads whole.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "support/LongRun.h"

namespace kavo::test {

enum class Unusable { Pipe, Folder, OverLimit, Huge };

inline const char* nameOf(Unusable kind) {
    switch (kind) {
        case Unusable::Pipe: return "pipe";
        case Unusable::Folder: return "folder";
        case Unusable::OverLimit: return "one byte over the limit";
        case Unusable::Huge: return "3 GiB";
    }
    return "?";
}

// One byte over the limit, or in the long run a file of gigabytes.
inline Unusable tooLarge() {
    return isLongRun() ? Unusable::Huge : Unusable::OverLimit;
}

// Replaces whatever is at `path`. Large files are sparse, so that even gigabytes cost nothing to make.
inline void putUnusable(const std::string& path, Unusable kind, std::uintmax_t limit = 0) {
    namespace fs = std::filesystem;
    fs::remove_all(path);
    fs::create_directories(fs::path(path).parent_path());
    switch (kind) {
        case Unusable::Pipe:
            if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + path);
            return;
        case Unusable::Folder: fs::create_directory(path); return;
        case Unusable::OverLimit:
        case Unusable::Huge: {
            const std::uintmax_t size = kind == Unusable::Huge ? std::uintmax_t{3} << 30 : limit + 1;
            std::ofstream(path).close();
            fs::resize_file(path, size);
        }
            return;
    }
}

}  // namespace kavo::test
