/*
 * Turns a packed file into a run of typed reads, or a run of texts into a packed file. A reader
 * fills m_payload in the constructor; the extraction operators then move m_cursor through it while
 * the charge methods add up the memory that the decoded values take. A writer gathers its text in
 * m_collected, which SaveFile packs and puts in place of the old file, at the latest from the
 * destructor.
 */
#include "core/data/File7zStream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/data/PackedFile.h"
#include "files/Assets.h"
#include "files/Files.h"

namespace kavo {
namespace {

// Every block that the heap hands out costs a little more than was asked for.
constexpr std::size_t kBlockOverhead = 16;

}  // namespace

File7zStream::File7zStream(Mode mode, std::string path, bool checkMarker)
    : m_path(std::move(path)), m_writing(mode == Mode::Write) {
    if (m_writing) {
        // A file that yields no bytes gives version -1 here, so its first save stores version 0.
        m_version = PackedFile::versionOf(files::readStart(m_path, sizeof m_version).value_or(""));
        return;
    }
    // Not `assets::read`: a table that is not on the device yet is no fault, since the login downloads it.
    const std::string found = mode == Mode::ReadAsset ? assets::find(m_path) : m_path;
    unpack(files::read(found, PackedFile::kMaxFileSize).value_or(""), checkMarker);
}

File7zStream::~File7zStream() {
    SaveFile();
}

void File7zStream::unpack(std::string_view file, bool checkMarker) {
    // When PackedFile::unpack fails, m_error stays None; good() and the unknown version are what
    // tell of it.
    if (file.empty()) {
        m_error = Error::Missing;
    } else if (checkMarker && !PackedFile::hasEndMarker(file)) {
        m_error = Error::WrongMarker;
    } else if (auto unpacked = PackedFile::unpack(file)) {
        m_version = unpacked->version;
        m_payload = std::move(unpacked->payload);
        m_good = true;
    }
}

bool File7zStream::readBytes(void* bytes, std::size_t size) {
    // All or nothing: with three bytes left, a four-byte read fails and the cursor stays where it
    // is.
    if (size > remaining()) return false;
    std::memcpy(bytes, m_payload.data() + m_cursor, size);
    m_cursor += size;
    return true;
}

File7zStream& File7zStream::operator>>(bool& value) {
    // Goes through a byte because a bool may only hold 0 or 1; a stored 2 reads as true.
    std::uint8_t byte = 0;
    if (readBytes(&byte, sizeof byte)) value = byte != 0;
    return *this;
}

File7zStream& File7zStream::operator>>(std::string& text) {
    if (remaining() == 0) return *this;
    text = m_payload.c_str() + m_cursor;
    // Steps over the NUL too, but a last text without one ends at the payload's end: "ab" with two
    // bytes left moves the cursor by two, not three.
    m_cursor += std::min(text.size() + 1, remaining());
    chargeText(text);
    return *this;
}

bool File7zStream::readCount(std::uint32_t& count, std::size_t itemSize) {
    std::uint32_t stated = 0;
    if (!readBytes(&stated, sizeof stated)) return false;
    // Charged before the caller resizes its vector, so a huge count is refused before anything is
    // allocated: a million items of 12 bytes exceed the 8 MiB bound.
    if (stated > 0 && !charge(std::size_t{stated} * itemSize + kBlockOverhead)) return false;
    count = stated;
    return true;
}

bool File7zStream::charge(std::size_t bytes) {
    m_decodedSize += bytes;
    if (m_decodedSize <= kMaxDecodedSize) return true;
    markDamaged();
    return false;
}

bool File7zStream::chargeText(const std::string& text) {
    // A short text lives inside its object, which its vector or row has paid for.
    static const std::size_t kInPlace = std::string().capacity();
    return text.capacity() <= kInPlace || charge(text.capacity() + 1 + kBlockOverhead);
}

void File7zStream::markDamaged() {
    m_cursor = m_payload.size();
    m_version = kUnknownVersion;
    m_good = false;
}

File7zStream& File7zStream::operator<<(std::string_view text) {
    if (m_writing) m_collected.append(text).push_back('\0');
    return *this;
}

bool File7zStream::SaveFile() {
    // Clearing the flag first makes the destructor's call do nothing after an explicit save, and
    // keeps a reader from writing at all.
    if (!std::exchange(m_writing, false)) return false;
    // Adds as unsigned because signed overflow is undefined; -1 becomes 0.
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_version) + 1);
    const std::optional<std::string> file = PackedFile{next, std::move(m_collected)}.pack();
    if (!file || !files::replace(m_path, *file)) {
        m_error = Error::CannotWrite;
        return false;
    }
    m_version = next;
    return true;
}

}  // namespace kavo
