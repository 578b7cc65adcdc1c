// Reads or writes the values of a packed data file (see PackedFile.h) in order. A reader unpacks the whole file when
// it is constructed; a writer collects values and saves them when it is destroyed.
//
// A read that finds too few bytes leaves its target unchanged, so a missing or damaged file reads as empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/RawValue.h"

namespace kavo {

class File7zStream {
public:
    enum class Mode {
        Write = 0,
        ReadPath = 1,
        // By name: among the downloaded files first, then among the packaged assets.
        ReadAsset = 2,
    };
    enum class Error { None = 0, CannotWrite = -1, Missing = -2, WrongMarker = -3 };
    static constexpr std::int32_t kUnknownVersion = -1;
    // What the values read from one file may take in memory. A payload can unpack into far more than its own size
    // (an empty string is one byte of it and a few dozen of memory), so this bounds the values, not the bytes. A
    // publisher's largest table takes a few megabytes, and all 35 tables at this bound, which a server can send in a
    // few kilobytes each, still leave most of a phone's memory to the game.
    static constexpr std::size_t kMaxDecodedSize = 8 << 20;

    File7zStream(Mode mode, std::string path, bool checkMarker = false);
    File7zStream(const File7zStream&) = delete;
    File7zStream& operator=(const File7zStream&) = delete;
    ~File7zStream();

    Error error() const { return m_error; }
    // `kUnknownVersion` when the file is missing or damaged. A writer saves the version of the old file plus one.
    std::int32_t version() const { return m_version; }
    // Whether a reader has a payload: the file was there, it unpacked, and what was read of it stays within
    // `kMaxDecodedSize`.
    bool good() const { return m_good; }
    std::size_t remaining() const { return m_payload.size() - m_cursor; }

    // A number, a character array or a record.
    template <RawValue T>
    File7zStream& operator>>(T& value) {
        readBytes(&value, sizeof value);
        return *this;
    }
    File7zStream& operator>>(bool& value);
    // Up to the next NUL, or to the end of the payload when there is none.
    File7zStream& operator>>(std::string& text);

    // A 32-bit count, then the items. Items past the end of the payload stay zero.
    template <class T>
    File7zStream& operator>>(std::vector<T>& items) {
        std::uint32_t count = 0;
        if (!readCount(count, sizeof(T))) return *this;
        items.resize(count);
        for (T& item : items) *this >> item;
        return *this;
    }

    // Reads the count of items that take `itemSize` bytes of memory each, and charges them. False, with `count`
    // unchanged, when they would cost too much and at the end of the payload.
    bool readCount(std::uint32_t& count, std::size_t itemSize);
    // Counts memory that a value read from the payload takes. Past `kMaxDecodedSize` the payload counts as damaged:
    // `good` turns false and nothing more can be read.
    bool charge(std::size_t bytes);
    // Charges what a text keeps outside its own object.
    bool chargeText(const std::string& text);

    // Appends the text and a NUL.
    File7zStream& operator<<(std::string_view text);
    // Replaces the file with what was collected, for a caller that wants to know the outcome. Later writes are lost.
    bool SaveFile();

private:
    void unpack(std::string_view file, bool checkMarker);
    void markDamaged();
    bool readBytes(void* bytes, std::size_t size);

    std::string m_path;
    bool m_writing;
    std::string m_collected;
    std::string m_payload;
    std::size_t m_cursor = 0;
    std::size_t m_decodedSize = 0;
    std::int32_t m_version = kUnknownVersion;
    Error m_error = Error::None;
    bool m_good = false;
};

}  // namespace kavo
