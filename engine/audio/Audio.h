// Background music and sound effects. Until a device is open, and where there is none, everything behaves the same
// but is silent; a missing file is reported either way. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kavo::audio {

// False, with a log line, when there is no sound device.
bool openDevice();
// Stops everything, frees the sounds and closes the device.
void shutDown();

// Replaces the music that is playing.
void playMusic(std::string_view file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
// False while it is paused.
bool isMusicPlaying();
// The file last started and not stopped since, or an empty text.
const std::string& currentMusic();
// From 0 to 1.
void setMusicVolume(float volume);
float musicVolume();

// What an effect's file may hold: three quarters of a minute of uncompressed stereo, or eight minutes at a common rate
// of compressed sound, far longer than any effect, yet too little to become gigabytes once decoded.
inline constexpr std::size_t kMaxEffectSize = std::size_t{8} << 20;

// What an effect may become once decoded: some 95 s of stereo at 44.1 kHz, three times the sample's longest sound
// and thirty times its longest effect. An effect whose headers say that it would decode to more is not decoded.
inline constexpr std::size_t kMaxDecodedEffectSize = std::size_t{16} << 20;
// What the decoded effects kept may take together; past it, those that are not playing are let go.
inline constexpr std::size_t kMaxDecodedEffects = std::size_t{64} << 20;

// The decoded sound is kept until it is unloaded. A file over either limit, or one whose length cannot be read from
// its headers (an MP3 or a WAV of samples), is not played, as a corrupt one, and counts as damaged.
void playEffect(std::string_view file);
void unloadEffect(std::string_view file);
void stopAllEffects();
// Holds the effects that are playing now; later ones play as usual.
void pauseAllEffects();
void resumeAllEffects();

// Tells `listener` the file of every effect played; an empty function ends that.
void setEffectListener(std::function<void(std::string_view)> listener);

}  // namespace kavo::audio
