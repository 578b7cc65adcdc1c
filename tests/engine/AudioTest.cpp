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

// Of CD quality, which the mixer plays as it stands, and silent.
std::string stereoWav(std::size_t fileSize) {
    const auto le32 = [](std::size_t value) {
        std::string bytes(4, '\0');
        for (char& byte : bytes) byte = static_cast<char>(std::exchange(value, value >> 8) & 0xff);
        return bytes;
    };
    constexpr std::size_t kHeader = 44;
    return "RIFF"s + le32(fileSize - 8) + "WAVEfmt \x10\0\0\0\1\0\2\0\x44\xac\0\0\x10\xb1\2\0\4\0\x10\0data"s +
           le32(fileSize - kHeader) + std::string(fileSize - kHeader, '\0');
}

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

// Under the file limit, a hostile update's effect may still play for hours: it is refused before it is decoded.
TEST_P(AudioTest, AnEffectThatWouldDecodeToTooMuchIsDamaged) {
    // 8,000 s of sound at 8 kbit/s; and a quarter of a minute.
    files::replace(folder.path() + "endless.mp3", mpegFrames(kPoorFrame, 72, 111'000));
    files::replace(folder.path() + "long.mp3", mpegFrames(kRichFrame, 417, 600));
    std::vector<std::string> damaged;
    assets::setDamageHandler([&](const std::string& path) { damaged.push_back(path); });
    audio::openDevice();
    for (const char* file : {"endless.mp3", "long.mp3", "endless.mp3"}) audio::playEffect(file);
    if (hasDevice) {
        EXPECT_THAT(damaged, testing::ElementsAre(folder.path() + "endless.mp3"));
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
