#include "core/login/DownFilePro.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/data/File7zStream.h"
#include "core/net/Packet.h"
#include "files/Files.h"

namespace kavo {

DownFilePro::Result DownFilePro::addbuff(Packet& chunk) {
    const std::uint8_t sequence = chunk.readU8();
    if (sequence == 0) return start(chunk.readU32());
    if (!m_file) return Result::NotOpen;
    if (sequence != m_lastSequence + 1) return Result::OutOfSequence;

    std::string bytes(std::min(kChunkSize, m_totalLength - m_received), '\0');
    chunk.getBuffer(bytes.data(), bytes.size());
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size() && m_writeError == 0) {
        m_writeError = errno;
    }
    m_received += bytes.size();
    m_lastSequence = sequence;

    if (m_received < m_totalLength) return Result::MoreToCome;
    return closefile();
}

DownFilePro::Result DownFilePro::start(std::uint32_t totalLength) {
    m_totalLength = totalLength;
    m_received = 0;
    m_lastSequence = 0;
    m_writeError = 0;
    // Closed first, or what it still buffers would end up in the new file.
    m_file.reset();
    // Its sequence numbers would wrap, and a data chunk would pass for the start of another file.
    if (totalLength > kMaxLength) return Result::Refused;
    // Made new: a pipe there would hold the game until something read it, and a link would lead the table elsewhere.
    m_file.reset(files::createFresh(temporaryPath()));
    return m_file ? Result::Started : failure(errno);
}

DownFilePro::Result DownFilePro::closefile() {
    std::FILE* file = m_file.get();
    const bool written =
        m_writeError == 0 && std::fflush(file) == 0 && std::ferror(file) == 0 && ::fsync(fileno(file)) == 0;
    const int writeError = m_writeError != 0 ? m_writeError : errno;
    m_file.reset();

    const std::string temporary = temporaryPath();
    Result result = failure(writeError);
    if (written && !isUsable(temporary)) {
        result = Result::Refused;
    } else if (written && files::moveIntoPlace(temporary, m_path)) {
        return Result::Complete;
    } else if (written) {
        result = failure(errno);
    }
    std::remove(temporary.c_str());
    return result;
}

std::string DownFilePro::temporaryPath() const {
    return files::temporaryPath(m_path, kTemporarySuffix);
}

DownFilePro::Result DownFilePro::failure(int error) {
    return error == ENOSPC || error == EDQUOT ? Result::NoSpace : Result::Failed;
}

bool DownFilePro::isUsable(const std::string& path) const {
    File7zStream file(File7zStream::Mode::ReadPath, path);
    return file.good() && (!m_isUsable || m_isUsable(file));
}

}  // namespace kavo
