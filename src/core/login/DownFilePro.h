// Receives one table file in chunks. They collect in a temporary file, which takes the table's place only when it is
// whole and usable.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "core/Owned.h"

namespace kavo {

class File7zStream;
class Packet;

class DownFilePro {
public:
    enum class Result {
        Complete = 0,
        Started = 1,
        OutOfSequence = 2,
        NotOpen = 3,
        MoreToCome = 4,
        // The file could not be stored in its folder. The old table is as it was.
        Failed = 5,
        // The file is damaged, unusable or longer than chunks can carry. The old table is as it was.
        Refused = 6,
        // The file could not be stored because the device is full. The old table is as it was.
        NoSpace = 7,
    };

    // Whether a whole file, which unpacks, may take the table's place.
    using Check = std::function<bool(File7zStream&)>;

    static constexpr std::uint32_t kChunkSize = 10240;
    // Sequence numbers of data chunks run from 1 to 255.
    static constexpr std::uint32_t kMaxLength = 255 * kChunkSize;
    // Of the temporary file that collects the chunks.
    static constexpr std::string_view kTemporarySuffix = ".pa";

    explicit DownFilePro(std::string path, Check isUsable = {})
        : m_path(std::move(path)), m_isUsable(std::move(isUsable)) {}

    // Takes a chunk message from its sequence number on.
    Result addbuff(Packet& chunk);
    // The bytes of the current transfer so far, or of the last one.
    std::uint32_t received() const { return m_received; }

private:
    Result start(std::uint32_t totalLength);
    Result closefile();
    // `Failed`, or `NoSpace` when the error says that the device is full.
    static Result failure(int error);
    bool isUsable(const std::string& path) const;
    std::string temporaryPath() const;

    std::string m_path;
    Check m_isUsable;
    std::uint32_t m_totalLength = 0;
    std::uint32_t m_received = 0;
    std::uint8_t m_lastSequence = 0;
    // The `errno` of the first write of this transfer that failed.
    int m_writeError = 0;
    Owned<std::FILE, std::fclose> m_file;
};

}  // namespace kavo
