/*
 * Packs and unpacks the container with liblzma's raw coder. Packing compresses the payload behind
 * space left for the header, fills in the header once the packed size is known, and appends the
 * end marker. Unpacking checks the header's sizes before it allocates or decodes. Both directions
 * build their filter options with optionsFor, since a raw LZMA stream does not carry its own
 * settings and the decoder must get them from the header.
 */
#include "core/data/PackedFile.h"

#include <lzma.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace kavo {
namespace {

constexpr std::string_view kEndMarker = "zorvanerecheck";
constexpr std::uint32_t kPropertiesSize = 5;
constexpr std::uint32_t kDictionarySize = 16 << 20;
constexpr std::uint32_t kCompressionLevel = 5;

#pragma pack(push, 1)
// Copied to and from the file as raw bytes, so the order and packing of the fields are the file
// format. With padding, dictionarySize would move from offset 13 to 16.
struct Header {
    std::int32_t version = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t unpackedSize = 0;
    // (pb * 5 + lp) * 9 + lc, with lc 3, lp 0 and pb 2.
    std::uint8_t literalModel = 0x5D;
    std::uint32_t dictionarySize = kDictionarySize;
    std::uint32_t propertiesSize = kPropertiesSize;
};
#pragma pack(pop)
static_assert(sizeof(Header) == 21);

lzma_options_lzma optionsFor(const Header& header) {
    lzma_options_lzma options{};
    lzma_lzma_preset(&options, kCompressionLevel);
    // Undoes the formula in Header: 0x5D is 93, so lc is 93 % 9 = 3, lp is 10 % 5 = 0 and pb is 93
    // / 45 = 2.
    options.lc = header.literalModel % 9;
    options.lp = header.literalModel / 9 % 5;
    options.pb = header.literalModel / 45;
    // No match reaches further back than the payload is long, so a small payload needs only a small dictionary.
    options.dict_size = std::max(LZMA_DICT_SIZE_MIN, std::min({header.dictionarySize, header.unpackedSize}));
    lzma_set_ext_size(options, header.unpackedSize);
    return options;
}

// The filter chain points at the caller's options, which must outlive its use. The second entry
// ends the chain.
std::array<lzma_filter, 2> rawStream(lzma_options_lzma& options) {
    return {{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
}

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* writableBytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

}  // namespace

std::optional<std::string> PackedFile::pack() const {
    // The same bound as in unpack, which would refuse a larger payload; it also keeps the size
    // within the header's 32 bits.
    if (payload.size() > kMaxPayloadSize) return std::nullopt;
    Header header{.version = version, .unpackedSize = static_cast<std::uint32_t>(payload.size())};
    lzma_options_lzma options = optionsFor(header);

    // Bytes that do not compress grow by far less than this.
    std::string file(sizeof header + payload.size() * 2 + 128, '\0');
    // The encoder starts writing at offset 21 and moves this past its last byte.
    std::size_t end = sizeof header;
    if (lzma_raw_buffer_encode(rawStream(options).data(), nullptr, bytesOf(payload), payload.size(),
                               writableBytesOf(file), &end, file.size()) != LZMA_OK) {
        return std::nullopt;
    }
    header.packedSize = static_cast<std::uint32_t>(end - sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    file.resize(end);
    return file.append(kEndMarker);
}

std::optional<PackedFile> PackedFile::unpack(std::string_view file) {
    Header header;
    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    file.remove_prefix(sizeof header);
    // The packed part may be shorter than what follows the header, because the end marker comes
    // after it. The bound on unpackedSize limits the allocation below.
    if (header.packedSize > file.size() || header.unpackedSize > kMaxPayloadSize ||
        header.propertiesSize < kPropertiesSize) {
        return std::nullopt;
    }

    lzma_options_lzma options = optionsFor(header);
    // Accepts a stream that closes with an end-of-payload marker as well as one that just stops at
    // the stated size.
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    PackedFile unpacked{header.version, std::string(header.unpackedSize, '\0')};
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&stream, rawStream(options).data()) != LZMA_OK) return std::nullopt;
    stream.next_in = bytesOf(file);
    stream.avail_in = header.packedSize;
    stream.next_out = writableBytesOf(unpacked.payload);
    stream.avail_out = unpacked.payload.size();
    // One call is enough, as all the input and the room for all the output are there. A stream
    // that is cut short or does not match the stated size gives another result than
    // LZMA_STREAM_END.
    const bool whole = lzma_code(&stream, LZMA_FINISH) == LZMA_STREAM_END;
    lzma_end(&stream);
    if (!whole) return std::nullopt;
    return unpacked;
}

bool PackedFile::hasEndMarker(std::string_view file) {
    return file.size() > kEndMarker.size() && file.ends_with(kEndMarker);
}

std::int32_t PackedFile::versionOf(std::string_view file) {
    std::int32_t version = -1;
    // The version is the first field of Header, so the first four bytes of a file are enough.
    if (file.size() >= sizeof version) std::memcpy(&version, file.data(), sizeof version);
    return version;
}

}  // namespace kavo
