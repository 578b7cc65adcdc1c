#include "fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kavo::fuzz {

std::string scratchFile(std::string_view name, std::string_view content) {
    static const std::filesystem::path folder = [] {
        const char* temporary = std::getenv("TMPDIR");
        auto path = std::filesystem::path(temporary && *temporary ? temporary : "/tmp") /
                    ("kavo-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(folder); });
        return path;
    }();
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
    return path.string();
}

}  // namespace kavo::fuzz
