// Receives one table file in chunks. They collect in a temporary file, which takes the table's place only when it is
// whole and unpacks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/Owned.h"

namespace kavo {

class Packet;

class DownFilePro {
public:
    enum class Result {
        Complete = 0,
        Started = 1,
        OutOfSequence = 2,
        NotOpen = 3,
        MoreToCome = 4,
        // The file could not be stored, or is damaged. The old table is as it was.
        Failed = 5,
    };

    static constexpr std::uint32_t kChunkSize = 10240;

    explicit DownFilePro(std::string path) : m_path(std::move(path)) {}

    // Takes a chunk message from its sequence number on.
    Result addbuff(Packet& chunk);

private:
    Result start(std::uint32_t totalLength);
    bool closefile();
    std::string temporaryPath() const { return m_path + ".pa"; }

    std::string m_path;
    std::uint32_t m_totalLength = 0;
    std::uint32_t m_received = 0;
    std::uint8_t m_lastSequence = 0;
    Owned<std::FILE, std::fclose> m_file;
};

}  // namespace kavo
