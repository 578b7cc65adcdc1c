#include "audio/SoundLength.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace kavo::audio {
namespace {

static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);

template <class T>
T littleEndian(std::string_view bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The least a frame may hold is a header and side information, some 13 bytes, and the most it may play is 1,152
// samples at 16 kHz or 576 at 8 kHz: 72 ms. Bytes that the walk cannot place are taken at that rate.
constexpr double kLongestSecondsPerByte = 0.072 / 13;

enum class MpegVersion { One, Two, TwoAndAHalf };

struct Frame {
    std::size_t bytes = 0;
    double seconds = 0;
};

// The frame whose four-byte header starts `bytes`, or none. A frame of free bit rate has no size in its header, and
// is not taken either.
std::optional<Frame> frameAt(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])); };
    if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0) return std::nullopt;
    const unsigned versionBits = (byte(1) >> 3) & 3;
    const unsigned layerBits = (byte(1) >> 1) & 3;
    const unsigned rateIndex = byte(2) >> 4;
    const unsigned frequencyIndex = (byte(2) >> 2) & 3;
    const unsigned padding = (byte(2) >> 1) & 1;
    if (versionBits == 1 || layerBits == 0 || rateIndex == 0 || rateIndex == 15 || frequencyIndex == 3) {
        return std::nullopt;
    }
    const MpegVersion version = versionBits == 3   ? MpegVersion::One
                                : versionBits == 2 ? MpegVersion::Two
                                                   : MpegVersion::TwoAndAHalf;
    const unsigned layer = 4 - layerBits;

    // In kbit/s, by layer, for version 1 and for the others.
    constexpr std::array<std::array<unsigned, 15>, 3> kVersionOneRates{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
    }};
    constexpr std::array<std::array<unsigned, 15>, 2> kLaterRates{{
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
    }};
    constexpr std::array<unsigned, 3> kFrequencies{44100, 48000, 32000};

    const bool first = version == MpegVersion::One;
    const unsigned bitRate =
        1000 * (first ? kVersionOneRates[layer - 1][rateIndex] : kLaterRates[layer == 1 ? 0 : 1][rateIndex]);
    const unsigned divisor = first ? 1 : version == MpegVersion::Two ? 2 : 4;
    const unsigned frequency = kFrequencies[frequencyIndex] / divisor;

    Frame frame;
    unsigned samples = 0;
    if (layer == 1) {
        samples = 384;
        frame.bytes = (12 * bitRate / frequency + padding) * 4;
    } else {
        samples = layer == 3 && !first ? 576 : 1152;
        frame.bytes = samples / 8 * bitRate / frequency + padding;
    }
    frame.seconds = static_cast<double>(samples) / frequency;
    return frame;
}

constexpr std::string_view kTagMark = "ID3";

// Where the decoder begins to look for frames, past the tag at the start of the file, and how many of the bytes
// before that it takes for no tag.
struct FramesStart {
    std::size_t at = 0;
    std::size_t unplaced = 0;
};

// A tag is skipped as the decoder skips it: ten bytes of header, the size that its four seven-bit bytes give, and ten
// more where the footer flag is set, whatever the version and the other flags say. A header of version or revision
// FF, or with a size byte of eight bits, is no tag to the decoder, which looks for frames only after its ten bytes.
// None for a tag that claims more than the file, which the decoder refuses.
std::optional<FramesStart> framesStart(std::string_view bytes) {
    constexpr std::size_t kHeader = 10;
    if (bytes.size() < kHeader || !bytes.starts_with(kTagMark)) return FramesStart{};
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    constexpr FramesStart kNoTag{kHeader, kHeader};
    constexpr unsigned char kNoVersion = 0xff;
    if (byte(3) == kNoVersion || byte(4) == kNoVersion) return kNoTag;
    std::size_t size = 0;
    for (std::size_t at = 6; at < kHeader; ++at) {
        if (byte(at) & 0x80) return kNoTag;
        size = size << 7 | byte(at);
    }
    constexpr unsigned kFooterFlag = 0x10;
    const std::size_t tag = kHeader + size + ((byte(5) & kFooterFlag) ? kHeader : 0);
    if (tag > bytes.size()) return std::nullopt;
    return FramesStart{tag, 0};
}

std::optional<double> mp3Seconds(std::string_view bytes) {
    const std::optional<FramesStart> start = framesStart(bytes);
    if (!start) return std::nullopt;
    double seconds = 0;
    std::size_t unplaced = start->unplaced;
    for (std::size_t at = start->at; at < bytes.size();) {
        const std::optional<Frame> frame = frameAt(bytes.substr(at));
        if (frame && frame->bytes > 0) {
            seconds += frame->seconds;
            at += frame->bytes;
        } else {
            ++unplaced;
            ++at;
        }
    }
    return seconds + static_cast<double>(unplaced) * kLongestSecondsPerByte;
}

// Chunks of a four-letter name and a 32-bit size, padded to an even length. The decoder takes the first format
// chunk and the first data chunk after it; a second format chunk would let the two read different sounds, so a file
// that has one is refused, wherever it lies.
std::optional<double> wavSeconds(std::string_view bytes) {
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::uint16_t kIntegers = 1, kFloats = 3, kExtensible = 0xfffe;
    std::optional<std::uint32_t> bytesPerSecond;
    std::optional<double> seconds;
    for (std::size_t at = kFirstChunk; at + 8 <= bytes.size();) {
        const std::string_view name = bytes.substr(at, 4);
        const std::size_t size = littleEndian<std::uint32_t>(bytes, at + 4);
        const std::size_t body = at + 8;
        if (name == "fmt ") {
            if (bytesPerSecond || size < 16 || body + 16 > bytes.size()) return std::nullopt;
            const auto format = littleEndian<std::uint16_t>(bytes, body);
            const auto channels = littleEndian<std::uint16_t>(bytes, body + 2);
            const auto frequency = littleEndian<std::uint32_t>(bytes, body + 4);
            const auto bits = littleEndian<std::uint16_t>(bytes, body + 14);
            if (format != kIntegers && format != kFloats && format != kExtensible) return std::nullopt;
            const std::uint64_t rate = std::uint64_t{channels} * frequency * bits / 8;
            if (rate == 0) return std::nullopt;
            bytesPerSecond = static_cast<std::uint32_t>(std::min<std::uint64_t>(rate, UINT32_MAX));
        } else if (name == "data" && !seconds) {
            if (!bytesPerSecond) return std::nullopt;
            seconds = static_cast<double>(std::min(size, bytes.size() - body)) / *bytesPerSecond;
        }
        at = body + size + (size & 1);
    }
    return seconds;
}

}  // namespace

std::optional<double> longestPlay(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return wavSeconds(bytes);
    if (bytes.starts_with(kTagMark) || frameAt(bytes)) return mp3Seconds(bytes);
    return std::nullopt;
}

}  // namespace kavo::audio
