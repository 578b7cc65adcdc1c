#include "audio/Audio.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <optional>
#include <utility>

#include "audio/SoundLength.h"
#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "support/TempFolder.h"
#include "support/UnusableFile.h"

namespace kavo::test {
namespace {

using namespace std::string_literals;

// By the name of SDL's sound driver: one that opens anywhere, and one that never does.
class AudioTest : public testing::TestWithParam<std::string> {
protected:
    AudioTest() {
        const std::string header =
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\x10\0\0"s;
        files::replace(folder.path() + "quiet.wav", header + std::string(0x1000, '\x80'));
        files::replace(folder.path() + "broken.mp3", "no sound");
        assets::setPackagedFolder(folder.path());
        assets::forgetMissing();
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), true);
        setLogSink([this](std::string_view line) { log += line; });
    }
    ~AudioTest() override {
        audio::shutDown();
        audio::setEffectListener({});
        setLogSink({});
    }

    TempFolder folder;
    std::string log;
    bool hasDevice = GetParam() == "dummy";
};

TEST_P(AudioTest, MusicPlaysPausesAndStops) {
    EXPECT_EQ(audio::openDevice(), hasDevice);
    audio::playMusic("quiet.wav", true);
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::pauseMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
    audio::resumeMusic();
    EXPECT_TRUE(audio::isMusicPlaying());
    audio::stopMusic();
    audio::resumeMusic();
    EXPECT_FALSE(audio::isMusicPlaying());
}

TEST_P(AudioTest, MissingAndCorruptSoundsAreReported) {
    audio::openDevice();
    std::vector<std::string> played;
    audio::setEffectListener([&](std::string_view file) { played.emplace_back(file); });
    for (const char* file : {"quiet.wav", "broken.mp3", "absent.mp3"}) {
        audio::playEffect(file);
        audio::unloadEffect(file);
        audio::playMusic(file, false);
    }
    EXPECT_EQ(played.size(), 3u);
    EXPECT_FALSE(audio::isMusicPlaying());
    EXPECT_THAT(assets::missing(), testing::ElementsAre("absent.mp3"));
    EXPECT_EQ(log.find("broken.mp3") != std::string::npos, hasDevice);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("quiet.wav")));
}

std::string littleEndian(std::size_t value, std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(std::exchange(value, value >> 8) & 0xff);
    return bytes;
}

// The format chunk of plain samples.
std::string formatChunk(int channels, int frequency, int bits) {
    const int frameBytes = channels * bits / 8;
    return "fmt \x10\0\0\0\1\0"s + littleEndian(channels, 2) + littleEndian(frequency, 4) +
           littleEndian(frequency * frameBytes, 4) + littleEndian(frameBytes, 2) + littleEndian(bits, 2);
}

std::string dataChunk(std::size_t size) {
    return "data" + littleEndian(size, 4) + std::string(size, '\0');
}

std::string wav(const std::string& chunks) {
    return "RIFF" + littleEndian(chunks.size() + 4, 4) + "WAVE" + chunks;
}

// Of CD quality, which the mixer plays as it stands, and silent.
std::string stereoWav(std::size_t fileSize) {
    constexpr std::size_t kHeader = 44;
    return wav(formatChunk(2, 44100, 16) + dataChunk(fileSize - kHeader));
}

// Eight seconds as the first format chunk says, which the decoder reads: 5.6 MB in the mixer's format. As the second
// says, a tenth of that.
const std::string kTwoFormats = wav(formatChunk(1, 8000, 8) + formatChunk(2, 44100, 16) + dataChunk(64'000));

// A hostile update may ship an effect of hundreds of megabytes, which would be decoded whole.
TEST_P(AudioTest, AnEffectOverItsLimitIsTakenForADamagedOne) {
    files::replace(folder.path() + "longest.wav", stereoWav(audio::kMaxEffectSize));
    files::replace(folder.path() + "overlong.wav", stereoWav(audio::kMaxEffectSize + 4));
    putUnusable(folder.path() + "pipe.wav", Unusable::Pipe);
    audio::openDevice();
    // The pipe has no writer, so waiting for one would hold the test for good.
    for (const char* file : {"longest.wav", "overlong.wav", "pipe.wav"}) audio::playEffect(file);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("longest.wav")));
    EXPECT_EQ(log.find("cannot play \"" + folder.path() + "overlong.wav") != std::string::npos, hasDevice) << log;
    EXPECT_THAT(assets::missing(), testing::ElementsAre("pipe.wav"));
}

// MPEG frames of silence: the header and zeros to the frame's length.
std::string mpegFrames(std::string_view header, std::size_t frameBytes, std::size_t count) {
    std::string frame(header);
    frame.resize(frameBytes, '\0');
    std::string frames;
    for (std::size_t i = 0; i < count; ++i) frames += frame;
    return frames;
}

// Version 1 layer III at 128 kbit/s and 44.1 kHz: 417 bytes and 1,152 samples a frame. Version 2.5 layer III at
// 8 kbit/s and 8 kHz: 72 bytes and 576 samples, the most that a byte may play.
const std::string kRichFrame = "\xff\xfb\x90\x40"s;
const std::string kPoorFrame = "\xff\xe3\x18\x40"s;

TEST(SoundLengthTest, TheLengthOfASoundIsReadFromItsHeadersAndFrames) {
    const std::string tag = "ID3\3\0\0\0\0\1\0"s + std::string(128, 'x');
    const double richSecond = 44100.0 / 1152;
    const struct {
        std::string bytes;
        std::optional<double> seconds;
    } cases[] = {
        {mpegFrames(kRichFrame, 417, 1000), 1000 / richSecond},
        {tag + mpegFrames(kRichFrame, 417, 10), 10 / richSecond},
        {mpegFrames(kPoorFrame, 72, 1000), 72.0},
        // Bytes outside any frame count at the longest play.
        {mpegFrames(kRichFrame, 417, 10) + std::string(1300, '\0') + mpegFrames(kRichFrame, 417, 10),
         20 / richSecond + 7.2},
        {stereoWav(44 + 4 * 44100), 1.0},
        {"RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\x10\0\0"s +
             std::string(0x1000, '\x80'),
         0.512},
        {wav(formatChunk(1, 8000, 8) + dataChunk(64'000)), 8.0},
        {wav(formatChunk(1, 8000, 8) + dataChunk(8'000) + dataChunk(64'000)), 1.0},
        // A second format chunk, before the data or after it.
        {kTwoFormats, std::nullopt},
        {wav(formatChunk(1, 8000, 8) + dataChunk(8'000) + formatChunk(1, 8000, 8)), std::nullopt},
        // Compressed samples, a missing format, nothing of a sound at all.
        {"RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\x11\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x04\0data\0\x10\0\0"s, std::nullopt},
        {"RIFF\x24\x10\0\0WAVEdata\0\x10\0\0"s, std::nullopt},
        {"OggS", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [bytes, seconds] : cases) {
        const std::optional<double> measured = audio::longestPlay(bytes);
        ASSERT_EQ(measured.has_value(), seconds.has_value()) << bytes.substr(0, 16);
        if (seconds) {
            EXPECT_NEAR(*measured, *seconds, 0.01) << bytes.substr(0, 16);
        }
    }
}

// A tag header: its version, revision and flags, and four size bytes.
std::string tagHeader(char version, char revision, char flags, const std::string& size) {
    return "ID3"s + version + revision + flags + size;
}

// The decoder skips a tag by its size, whatever its version and flags say, and ten bytes more for a footer; it takes
// a header of version or revision FF, or with a size byte of eight bits, for no tag and decodes the frames after it.
TEST(SoundLengthTest, ATagIsSkippedOnlyWhereTheDecoderSkipsIt) {
    const std::string frames = mpegFrames(kPoorFrame, 72, 10);
    const std::string body(62, 'x');
    const double tagged = 0.72, untagged = 0.72 + 10 * 0.072 / 13;
    const struct {
        std::string tag;
        std::optional<double> seconds;
    } cases[] = {
        {tagHeader(3, 0, 0, "\0\0\0\x3e"s) + body, tagged},
        {tagHeader(3, 0, 0, "\0\0\0\0"s), tagged},
        // A footer, in any version.
        {tagHeader(4, 0, 0x10, "\0\0\0\x34"s) + body, tagged},
        {tagHeader(0, 0, 0x10, "\0\0\0\x34"s) + body, tagged},
        // Versions and flags that the decoder does not know.
        {tagHeader(5, 0, 0, "\0\0\0\x3e"s) + body, tagged},
        {tagHeader('\xfe', '\xfe', 0, "\0\0\0\x3e"s) + body, tagged},
        {tagHeader(3, 0, '\xef', "\0\0\0\x3e"s) + body, tagged},
        // No tag: the header is bytes outside any frame, and the frames that its size would cover are decoded.
        {tagHeader(3, 0, 0, "\xff\xff\xff\xff"s), untagged},
        {tagHeader(3, 0, 0, "\0\0\x01\x80"s), untagged},
        {tagHeader('\xff', 0, 0, "\0\0\x05\x4e"s), untagged},
        {tagHeader(3, '\xff', 0, "\0\0\x05\x4e"s), untagged},
        // A tag past the end of the file, with or without its footer.
        {tagHeader(3, 0, 0, "\0\0\x05\x51"s), std::nullopt},
        {tagHeader(4, 0, 0x10, "\0\0\x05\x47"s), std::nullopt},
        {tagHeader(3, 0, 0, "\x7f\x7f\x7f\x7f"s), std::nullopt},
    };
    for (const auto& [tag, seconds] : cases) {
        const std::optional<double> measured = audio::longestPlay(tag + frames);
        ASSERT_EQ(measured.has_value(), seconds.has_value()) << testing::PrintToString(tag.substr(0, 10));
        if (seconds) {
            EXPECT_NEAR(*measured, *seconds, 0.001) << testing::PrintToString(tag.substr(0, 10));
        }
    }
}

// Under the file limit, a hostile update's effect may still play for hours: it is refused before it is decoded. So is
// one whose headers could be read in two ways.
TEST_P(AudioTest, AnEffectThatWouldDecodeToTooMuchIsDamaged) {
    // 8,000 s of sound at 8 kbit/s; and a quarter of a minute.
    files::replace(folder.path() + "endless.mp3", mpegFrames(kPoorFrame, 72, 111'000));
    files::replace(folder.path() + "long.mp3", mpegFrames(kRichFrame, 417, 600));
    files::replace(folder.path() + "twofold.wav", kTwoFormats);
    // A header that is no tag to the decoder, with a size over the whole file, before 144 s of sound.
    files::replace(folder.path() + "liar.mp3",
                   tagHeader('\xff', 0, 0, "\x7f\x7f\x7f\x7f"s) + mpegFrames(kPoorFrame, 72, 2'000));
    std::vector<std::string> damaged;
    assets::setDamageHandler([&](const std::string& path) { damaged.push_back(path); });
    audio::openDevice();
    for (const char* file : {"endless.mp3", "long.mp3", "twofold.wav", "liar.mp3", "endless.mp3"}) {
        audio::playEffect(file);
    }
    if (hasDevice) {
        EXPECT_THAT(damaged, testing::ElementsAre(folder.path() + "endless.mp3", folder.path() + "twofold.wav",
                                                  folder.path() + "liar.mp3"));
        EXPECT_THAT(log, testing::HasSubstr("decodes to at most"));
    } else {
        EXPECT_THAT(damaged, testing::IsEmpty());
    }
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("long.mp3")));
    EXPECT_THAT(assets::missing(), testing::IsEmpty());
    assets::setDamageHandler({});
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace kavo::test
