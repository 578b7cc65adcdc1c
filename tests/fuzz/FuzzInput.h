// What the fuzz targets share: the entry point that libFuzzer calls, and a scratch file for readers that take a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace kavo::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A file of this process's own below the temporary folder, replaced with `content`; its path.
std::string scratchFile(std::string_view name, std::string_view content);

}  // namespace kavo::fuzz
