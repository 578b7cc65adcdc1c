#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "audio/SoundLength.h"
#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"

namespace kavo::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;

void logUnplayable(std::string_view file) {
    logLine("cannot play \"", file, "\": ", Mix_GetError());
}

using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

// What the sound becomes in the device's format, at most.
double decodedBytes(double seconds) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    return seconds * frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

// An effect is decoded whole, so its file is read through the checked reader: a pipe is not waited for, and a file
// over the limit is taken for a damaged one, as is one that would decode to too much. The stream is closed here,
// because the mixer forgets to when the sound is corrupt.
Effect loadEffect(const std::string& path) {
    const std::optional<std::string> bytes = files::read(path, kMaxEffectSize);
    if (!bytes) {
        logLine("cannot play \"", path, "\": not a sound file of at most ", kMaxEffectSize, " bytes");
        return {nullptr, Mix_FreeChunk};
    }
    const std::optional<double> seconds = longestPlay(*bytes);
    if (!seconds || decodedBytes(*seconds) > static_cast<double>(kMaxDecodedEffectSize)) {
        logLine("cannot play \"", path, "\": not an MP3 or WAV that decodes to at most ", kMaxDecodedEffectSize,
                " bytes");
        return {nullptr, Mix_FreeChunk};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Effect effect(stream ? Mix_LoadWAV_RW(stream, SDL_FALSE) : nullptr, Mix_FreeChunk);
    if (!effect) logUnplayable(path);
    if (stream) SDL_RWclose(stream);
    return effect;
}

std::size_t bytesOf(const Effect& effect) {
    return effect ? effect->alen : 0;
}

// The open sound device and the sounds decoded for it.
class Mixer {
public:
    Mixer() { Mix_AllocateChannels(kEffectChannels); }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) {
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music || Mix_PlayMusic(m_music.get(), loop ? -1 : 1) != 0) logUnplayable(path);
    }

    void stopMusic() { m_music.reset(); }

    // False for a file that cannot be played.
    bool playEffect(const std::string& path) {
        auto effect = m_effects.find(path);
        if (effect == m_effects.end()) {
            Effect loaded = loadEffect(path);
            if (!loaded) return false;
            makeRoom(bytesOf(loaded));
            m_decodedBytes += bytesOf(loaded);
            effect = m_effects.emplace(path, std::move(loaded)).first;
        }
        Mix_PlayChannel(kAllChannels, effect->second.get(), 0);
        return true;
    }

    void unloadEffect(const std::string& path) {
        const auto effect = m_effects.find(path);
        if (effect == m_effects.end()) return;
        m_decodedBytes -= bytesOf(effect->second);
        m_effects.erase(effect);
    }

private:
    // Lets go of effects that are not playing until `bytes` more fit within the total.
    void makeRoom(std::size_t bytes) {
        std::set<const Mix_Chunk*> playing;
        for (int channel = 0; channel < kEffectChannels; ++channel) {
            if (Mix_Playing(channel)) playing.insert(Mix_GetChunk(channel));
        }
        for (auto effect = m_effects.begin(); effect != m_effects.end();) {
            if (m_decodedBytes + bytes <= kMaxDecodedEffects) return;
            if (playing.contains(effect->second.get())) {
                ++effect;
                continue;
            }
            m_decodedBytes -= bytesOf(effect->second);
            effect = m_effects.erase(effect);
        }
    }

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> m_music{nullptr, Mix_FreeMusic};
    // A file that cannot be played is not kept: it is reported damaged, and another copy may be found next time.
    std::map<std::string, Effect> m_effects;
    std::size_t m_decodedBytes = 0;
};

std::unique_ptr<Mixer> g_mixer;
std::string g_music;
bool g_musicPaused = false;
float g_musicVolume = 1;
std::function<void(std::string_view)> g_effectListener;

}  // namespace

bool openDevice() {
    if (g_mixer) return true;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        logLine("no sound: ", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_mixer = std::make_unique<Mixer>();
    setMusicVolume(g_musicVolume);
    return true;
}

void shutDown() {
    stopMusic();
    g_mixer.reset();
}

void playMusic(std::string_view file, bool loop) {
    const std::string path = assets::require(file);
    // Copied first, since `file` may be `currentMusic()`.
    std::string name(file);
    stopMusic();
    if (path.empty()) return;
    g_music = std::move(name);
    if (g_mixer) g_mixer->playMusic(path, loop);
}

void stopMusic() {
    g_music.clear();
    g_musicPaused = false;
    if (g_mixer) g_mixer->stopMusic();
}

void pauseMusic() {
    g_musicPaused = true;
    if (g_mixer) Mix_PauseMusic();
}

void resumeMusic() {
    g_musicPaused = false;
    if (g_mixer) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    return !g_music.empty() && !g_musicPaused && (!g_mixer || Mix_PlayingMusic());
}

const std::string& currentMusic() {
    return g_music;
}

void setMusicVolume(float volume) {
    g_musicVolume = std::clamp(volume, 0.f, 1.f);
    if (g_mixer) Mix_VolumeMusic(static_cast<int>(g_musicVolume * MIX_MAX_VOLUME));
}

float musicVolume() {
    return g_musicVolume;
}

void playEffect(std::string_view file) {
    if (g_effectListener) g_effectListener(file);
    if (!g_mixer) {
        assets::require(file);
        return;
    }
    assets::requireIntact(file, [](const std::string& path) { return g_mixer->playEffect(path); });
}

void unloadEffect(std::string_view file) {
    if (g_mixer) g_mixer->unloadEffect(assets::find(file));
}

void stopAllEffects() {
    if (g_mixer) Mix_HaltChannel(kAllChannels);
}

void pauseAllEffects() {
    if (g_mixer) Mix_Pause(kAllChannels);
}

void resumeAllEffects() {
    if (g_mixer) Mix_Resume(kAllChannels);
}

void setEffectListener(std::function<void(std::string_view)> listener) {
    g_effectListener = std::move(listener);
}

}  // namespace kavo::audio
