/*
 * Writes and reads the packed data files through PackedFile and File7zStream, and compares the
 * format byte by byte with what the xz tool reads and writes. A file is a 21-byte header, an LZMA
 * stream and a marker; the payload inside holds numbers as four little-endian bytes and texts
 * closed by a zero byte. The fixture keeps one file in a temporary folder, which the tests replace
 * with good, damaged or hand-built bytes before a stream opens it. The tests with bad input settle
 * what a reader still yields: earlier values stay, missing ones change nothing, and a damaged file
 * looks empty.
 */
#include "core/data/File7zStream.h"

#include <gmock/gmock.h>

#include "core/data/PackedFile.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "support/TempFolder.h"

namespace kavo::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Mode = File7zStream::Mode;
using Error = File7zStream::Error;

const std::string kMarker = "zorvanerecheck";
// The s suffix keeps the zero bytes; a plain literal would end at the first of them and leave one
// byte of five.
const std::string kProperties = "\x5D\0\0\0\x01"s;
// Three words, five property bytes and one more word: 12 + 5 + 4 = 21.
constexpr std::size_t kHeaderSize = 21;

// Puts the lowest byte first and keeps the low 32 bits, so word(3) is 03 00 00 00 on a machine of
// either byte order.
std::string word(std::size_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

// The squares modulo 977 repeat every 977 rows, which gives the packer long matches to find, and
// the zero bytes show that the payload is not cut like a C string.
std::string longPayload() {
    std::string text;
    for (int row = 0; row < 5000; ++row) text += "row " + std::to_string(row * row % 977) + '\0';
    return text;
}

class PackedFiles : public testing::Test {
protected:
    // The file is replaced before the stream opens it, so a test may call this again and again on
    // the same path.
    File7zStream open(const std::string& bytes, bool checkMarker = false) {
        files::replace(m_path, bytes);
        return File7zStream(Mode::ReadPath, m_path, checkMarker);
    }

    File7zStream openPayload(const std::string& payload) { return open(*PackedFile{3, payload}.pack()); }

    // Input and output go through files because the bytes include zeros, which a command line
    // cannot carry. A failed run is reported by EXPECT, as ASSERT cannot be used in a function
    // that returns a value.
    std::string xz(const std::string& options, const std::string& input) {
        files::replace(m_folder / "in", input);
        const std::string command = "cd '" + m_folder.path() + "' && xz --format=lzma " + options + " <in >out";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return files::read(m_folder / "out").value_or("");
    }

    const TempFolder m_folder;
    // Built from m_folder, so it must stay declared after it.
    const std::string m_path = m_folder / "data.bin";
};

TEST_F(PackedFiles, WritesWhatXzReads) {
    const std::string payload = longPayload();
    const std::string file = *PackedFile{7, payload}.pack();
    const std::string stream = file.substr(kHeaderSize, file.size() - kHeaderSize - kMarker.size());

    EXPECT_EQ(file, word(7) + word(stream.size()) + word(payload.size()) + kProperties + word(5) + stream + kMarker);
    // A .lzma file starts with the properties and a 64-bit unpacked size, written here as two
    // words with the low one first.
    EXPECT_EQ(xz("--decompress", kProperties + word(payload.size()) + word(0) + stream), payload);
}

TEST_F(PackedFiles, ReadsWhatXzWrites) {
    const std::string payload = longPayload();
    // These settings differ from the ones behind kProperties, so the reader passes only if it
    // takes the properties from the header.
    const std::string packed = xz("--lzma1=lc=1,lp=2,pb=0,dict=64KiB", payload);
    // Drops the 13 bytes of the .lzma header, five of properties and eight of size. The header
    // built below carries the properties and the real size, and no marker follows the stream.
    const std::string stream = packed.substr(13);

    const auto unpacked = PackedFile::unpack(word(9) + word(stream.size()) + word(payload.size()) +
                                             packed.substr(0, 5) + word(5) + stream);
    ASSERT_TRUE(unpacked);
    EXPECT_EQ(unpacked->version, 9);
    EXPECT_EQ(unpacked->payload, payload);
}

TEST_F(PackedFiles, AWriterCountsVersionsAndKeepsTheOldFileUntilItSaves) {
    {
        // Saves an empty file, the first version.
        const File7zStream first(Mode::Write, m_path);
    }
    EXPECT_EQ(File7zStream(Mode::ReadPath, m_path, true).version(), 0);
    {
        File7zStream writer(Mode::Write, m_path);
        writer << "ab"
               << "cd";
        // The writer is still open and its texts are not on disk yet, so a second reader finds
        // version 0. Closing the writer makes it version 1.
        EXPECT_EQ(File7zStream(Mode::ReadPath, m_path, true).version(), 0);
    }
    assets::setPackagedFolder(m_folder.path());
    File7zStream reader(Mode::ReadAsset, "data.bin", true);
    // Only two texts were written, so the third read finds nothing and must leave its variable as
    // it was.
    std::string first, second, third = "kept";
    reader >> first >> second >> third;
    EXPECT_EQ(reader.version(), 1);
    EXPECT_THAT((std::array{first, second, third}), ElementsAre("ab", "cd", "kept"));

    File7zStream homeless(Mode::Write, m_folder / "absent/data.bin");
    EXPECT_FALSE(homeless.SaveFile());
    EXPECT_EQ(homeless.error(), Error::CannotWrite);
}

TEST_F(PackedFiles, ReadsOnlyWhatThePayloadHolds) {
    // After two texts and the flag byte 2, the list claims three numbers but only 11 and the two
    // bytes "ab" follow. The missing numbers become 0 and the two bytes stay unread. They are too
    // few for the next number, which keeps its 99, and the last text takes them without a closing
    // zero.
    File7zStream stream = openPayload(word(2) + "x\0y\0"s + "\x02" + word(3) + word(11) + "ab");
    std::vector<std::string> texts;
    bool flag = false;
    std::vector<std::uint32_t> numbers;
    std::uint32_t unchanged = 99;
    std::string unterminated;
    stream >> texts >> flag >> numbers >> unchanged >> unterminated;

    EXPECT_THAT(texts, ElementsAre("x", "y"));
    EXPECT_TRUE(flag);
    EXPECT_THAT(numbers, ElementsAre(11, 0, 0));
    EXPECT_EQ(unchanged, 99u);
    EXPECT_EQ(unterminated, "ab");
}

TEST_F(PackedFiles, ACountTooLargeToAllocateMarksThePayloadAsDamaged) {
    // The count asks for about 16 GiB of numbers while four bytes follow. The failure marks the
    // whole stream, so even the version 3 from the header is no longer reported.
    File7zStream stream = openPayload(word(0xFFFFFFFF) + word(1));
    std::vector<std::uint32_t> numbers;
    stream >> numbers;

    EXPECT_TRUE(numbers.empty());
    EXPECT_FALSE(stream.good());
    EXPECT_EQ(stream.version(), File7zStream::kUnknownVersion);
}

// An empty name is one byte of payload and a few dozen of memory.
TEST_F(PackedFiles, WhatThePayloadUnpacksIntoIsBoundedAsAWhole) {
    // The string objects of one list take up to half the limit. The second list is no longer than
    // the first, so its refusal shows that the limit holds for the running total and not for each
    // read.
    constexpr std::size_t kNames = File7zStream::kMaxDecodedSize / sizeof(std::string) / 2;
    const std::string names = word(kNames) + std::string(kNames, '\0');
    File7zStream stream = openPayload(names + names + names);
    std::vector<std::string> first, second;
    stream >> first >> second;

    EXPECT_EQ(first.size(), kNames);
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(stream.good());
    EXPECT_EQ(stream.remaining(), 0u);

    std::string text;
    // With its closing zero this payload is one byte longer than the limit.
    File7zStream longText = openPayload(std::string(File7zStream::kMaxDecodedSize, 'a') + '\0');
    longText >> text;
    EXPECT_FALSE(longText.good());
}

TEST_F(PackedFiles, ABadFileReadsAsEmpty) {
    const std::string good = *PackedFile{3, longPayload()}.pack();
    // Overwrites as many bytes as it is given, so the length and all later offsets stay the same.
    // Offset 4 is the packed size, 8 the unpacked size, 12 the first property byte, and 40 lies 19
    // bytes into the stream.
    const auto patched = [&good](std::size_t at, const std::string& bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    const struct {
        const char* name;
        std::string bytes;
        bool checkMarker;
        Error error;
    } cases[] = {
        {"empty", "", false, Error::Missing},
        {"only a marker", kMarker, true, Error::WrongMarker},
        {"wrong marker", patched(good.size() - 1, "?"), true, Error::WrongMarker},
        {"half a header", good.substr(0, 10), false, Error::None},
        {"cut off", good.substr(0, good.size() / 2), false, Error::None},
        {"packed size too small", patched(4, word(100)), false, Error::None},
        {"huge unpacked size", patched(8, word(0xFFFFFFFF)), false, Error::None},
        {"impossible properties", patched(12, "\xFF"), false, Error::None},
        {"garbled stream", patched(40, "garbage"), false, Error::None},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const File7zStream stream = open(bad.bytes, bad.checkMarker);
        // Damage behind a good or unchecked marker sets no error; it shows only in the unknown
        // version and the empty payload.
        EXPECT_EQ(stream.error(), bad.error);
        EXPECT_EQ(stream.version(), File7zStream::kUnknownVersion);
        EXPECT_EQ(stream.remaining(), 0u);
    }
    EXPECT_EQ(File7zStream(Mode::ReadPath, m_folder / "absent").error(), Error::Missing);
    // The same broken marker does no harm when the caller does not ask for the check.
    EXPECT_TRUE(open(patched(good.size() - 1, "?")).good());
}

}  // namespace
}  // namespace kavo::test
