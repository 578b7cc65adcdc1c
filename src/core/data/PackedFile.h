// The container of the client's data files: a header, an LZMA-compressed payload and an end marker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavo {

struct PackedFile {
    // A payload that claims to be larger counts as damaged.
    static constexpr std::size_t kMaxPayloadSize = 64 << 20;
    // A larger file counts as damaged: LZMA makes incompressible data only slightly larger.
    static constexpr std::size_t kMaxFileSize = kMaxPayloadSize + kMaxPayloadSize / 8;

    std::int32_t version = 0;
    std::string payload;

    // The bytes of the file; none when the payload cannot be compressed.
    std::optional<std::string> pack() const;
    // None when the file is damaged. The end marker plays no role here.
    static std::optional<PackedFile> unpack(std::string_view file);

    static bool hasEndMarker(std::string_view file);
    // The version word alone, or -1 when the file is too short to have one.
    static std::int32_t versionOf(std::string_view file);
};

}  // namespace kavo
