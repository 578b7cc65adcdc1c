#include "core/login/DownFilePro.h"

#include <unistd.h>

#include <algorithm>

#include "core/data/File7zStream.h"
#include "core/net/Packet.h"

namespace kavo {

DownFilePro::Result DownFilePro::addbuff(Packet& chunk) {
    const std::uint8_t sequence = chunk.readU8();
    if (sequence == 0) return start(chunk.readU32());
    if (!m_file) return Result::NotOpen;
    if (sequence != m_lastSequence + 1) return Result::OutOfSequence;

    std::string bytes(std::min(kChunkSize, m_totalLength - m_received), '\0');
    chunk.getBuffer(bytes.data(), bytes.size());
    std::fwrite(bytes.data(), 1, bytes.size(), m_file.get());
    m_received += bytes.size();
    m_lastSequence = sequence;

    if (m_received < m_totalLength) return Result::MoreToCome;
    return closefile() ? Result::Complete : Result::Failed;
}

DownFilePro::Result DownFilePro::start(std::uint32_t totalLength) {
    m_totalLength = totalLength;
    m_received = 0;
    m_lastSequence = 0;
    // Closed first, or what it still buffers would end up in the new file.
    m_file.reset();
    m_file.reset(std::fopen(temporaryPath().c_str(), "wbe"));
    return m_file ? Result::Started : Result::Failed;
}

bool DownFilePro::closefile() {
    std::FILE* file = m_file.get();
    const bool written = std::fflush(file) == 0 && std::ferror(file) == 0 && ::fsync(fileno(file)) == 0;
    m_file.reset();

    const std::string temporary = temporaryPath();
    const bool usable = written && File7zStream(File7zStream::Mode::ReadPath, temporary).good();
    if (usable && std::rename(temporary.c_str(), m_path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

}  // namespace kavo
