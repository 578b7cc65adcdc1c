#include "audio/Audio.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <utility>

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

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace kavo::test
