#include "fuzz/FuzzInput.h"

#include "base/Log.h"
#include "files/Assets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// Readers log what they reject, which would drown the fuzzer's own report. Pictures come from the pack, when the
// environment names it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kavo::setLogSink([](std::string_view) {});
    const char* assets = std::getenv("KAVO_FUZZ_ASSETS");
    if (assets && *assets) kavo::assets::setPackagedFolder(std::string(assets) + "/");
    return 0;
}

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
