/*
 * Reads, replaces, removes and lists files for the packer, whole files at a time and with paths as
 * plain strings.
 */
#include "packer/Disk.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kavo::packer::disk {

namespace fs = std::filesystem;

std::string read(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

void write(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    const std::string temporary = path + ".tmp";
    // The flush brings a failed write to light here, and the stream is closed by the end of the
    // condition, before the rename puts the complete file in place of the old one.
    if (!(std::ofstream(temporary, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(temporary, path);
}

void remove(const std::string& path) {
    fs::remove(path);
}

std::vector<std::string> list(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    // Counts the separator too: "out" gives 4, so "out/a/b.png" becomes "a/b.png".
    const std::size_t prefixLength = folder.size() + (folder.ends_with('/') ? 0 : 1);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string& path = entry.path().native();
        if (entry.is_regular_file() && path.ends_with(suffix)) names.push_back(path.substr(prefixLength));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace kavo::packer::disk
