#include "audio/Audio.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "support/TempFolder.h"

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

INSTANTIATE_TEST_SUITE_P(Drivers, AudioTest, testing::Values("dummy", "absent"));

}  // namespace
}  // namespace kavo::test
