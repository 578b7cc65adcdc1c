/*
 * Synthesises notes into a buffer of float samples and encodes it as mono 16-bit WAV or MP3.
 * `play` adds each note to what is already there, so notes may come in any order and overlap
 * freely. `addEcho` and `loopAt` then rework the whole mix, and notes played after them would miss
 * their effect. The samples may go far beyond 1, since `pcm`, which both encoders use, bends them
 * into range.
 */
#include "packer/sounds/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>
#include <stdexcept>

namespace kavo::packer {
namespace {

// Harmonics left out are zero. A voice with none, such as "hit" or "wind", is played as noise.
// `findVoice` hands out pointers into this table, which stay valid for the whole run.
constexpr Voice kVoices[] = {
    {"bell", {1, 0.1f, 0.25f, 0.08f}, 0.003f, 0.25f, 0.45f},
    {"harp", {1, 0.4f, 0.15f, 0.05f}, 0.004f, 0.3f, 0.3f},
    {"blip", {1, 0.15f}, 0.003f, 0.06f, 0.05f},
    {"flute", {1, 0.2f, 0.06f}, 0.04f, 2, 0.15f},
    {"horn", {0.8f, 0.5f, 0.3f, 0.15f}, 0.025f, 1.2f, 0.12f},
    {"pad", {0.6f, 0.2f, 0.1f}, 0.35f, 5, 0.6f},
    {"bass", {1, 0.5f, 0.15f}, 0.01f, 0.7f, 0.08f},
    {"drum", {1.4f, 0.2f}, 0.002f, 0.08f, 0.06f},
    {"hit", {}, 0.002f, 0.05f, 0.06f},
    {"wind", {}, 0.09f, 0.5f, 0.15f},
};

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kEchoDelay = 0.19;
constexpr float kEchoStrength = 0.22f;
constexpr int kKilobitsPerSecond = 48;
// Leaves room for a few notes at once before the limiter has to bend them.
constexpr float kGain = 0.3f;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * Track::kRate);
}

// A linear rise, an exponential decay and, once the note's length is over, a linear release; until
// then the last factor is capped at 1. With a length of 0.2 and a release of 0.1, that factor is
// 0.5 at 0.25 seconds and 0 at 0.3, where `play` stops, so notes end without a click.
double envelope(const Voice& voice, double time, double length) {
    return std::min(1.0, time / voice.attack) * std::exp(-time / voice.decay) *
           std::min(1.0, 1 - (time - length) / voice.release);
}

double waveform(const Voice& voice, double phase) {
    const double sine = std::sin(phase), twiceCosine = 2 * std::cos(phase);
    // Each harmonic follows from the two before it, as sin((n+1)x) = 2 cos(x) sin(nx) -
    // sin((n-1)x). One sine and one cosine per sample are enough for all four.
    const double second = sine * twiceCosine, third = second * twiceCosine - sine,
                 fourth = third * twiceCosine - second;
    const auto& [a, b, c, d] = voice.harmonics;
    return a * sine + b * second + c * third + d * fourth;
}

void appendLittleEndian(std::string& bytes, std::size_t number, int size) {
    for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(number >> 8 * byte);
}

}  // namespace

const Voice* findVoice(std::string_view name) {
    const auto voice = std::ranges::find(kVoices, name, &Voice::name);
    return voice == std::end(kVoices) ? nullptr : voice;
}

void Track::play(const Voice& voice, const Note& note) {
    const std::size_t first = samplesIn(note.start), count = samplesIn(note.length + voice.release);
    // The buffer only ever grows here; a note that ends earlier must not cut off a longer one.
    m_samples.resize(std::max(m_samples.size(), first + count));

    // The seed depends on the start alone, so a recipe gives the same noise each time it is built.
    std::minstd_rand random(first + 1);
    double phase = 0, noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kRate;
        // The pitch glides over the note's length and stays at its final value during the release.
        // Adding up the phase step by step keeps the wave unbroken while the pitch changes.
        const double advance =
            kTurn * std::lerp(note.pitch, note.finalPitch, std::min(1.0, time / note.length)) / kRate;
        phase += advance;
        // Noise drifts towards a new random value between -2 and 2 at each sample. A higher pitch
        // makes it follow faster and sound brighter; the cap at 1 keeps it from overshooting.
        noise += std::min(1.0, advance) * (4.0 * random() / std::minstd_rand::max() - 2 - noise);
        const double wave = voice.harmonics.front() > 0 ? waveform(voice, phase) : noise;
        m_samples[first + i] += static_cast<float>(wave * note.volume * envelope(voice, time, note.length));
    }
}

void Track::addEcho() {
    const std::size_t delay = samplesIn(kEchoDelay);
    m_samples.resize(m_samples.size() + 3 * delay);
    // Running forwards lets each echo feed the next, at 0.22, then about 0.048 and 0.011 of the
    // sound. The three added delays, 0.57 seconds, make room for these.
    for (std::size_t i = delay; i < m_samples.size(); ++i) m_samples[i] += m_samples[i - delay] * kEchoStrength;
}

void Track::loopAt(double seconds) {
    // At least one sample, as the length is a divisor below.
    const std::size_t length = std::max<std::size_t>(samplesIn(seconds), 1);
    // What rings on past the end is added to the start, so the loop has no gap at the seam: with a
    // length of 100, sample 230 goes to 30. A shorter track is padded with silence by the resize.
    for (std::size_t i = length; i < m_samples.size(); ++i) m_samples[i % length] += m_samples[i];
    m_samples.resize(length);
}

std::vector<short> Track::pcm() const {
    std::vector<short> samples(m_samples.size());
    std::ranges::transform(m_samples, samples.begin(),
                           [](float sample) { return static_cast<short>(std::tanh(sample * kGain) * INT16_MAX); });
    return samples;
}

std::string Track::mp3() const {
    // LAME keeps some of its tables in globals.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Declared after the lock, so the encoder is closed before the mutex is released, also when an
    // exception is thrown.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_in_samplerate(encoder.get(), kRate);
    lame_set_out_samplerate(encoder.get(), kRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), 7);
    lame_set_bWriteVbrTag(encoder.get(), 0);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder does not start");

    const std::vector<short> samples = pcm();
    const int count = static_cast<int>(samples.size());
    const int room = count * 5 / 4 + 2 * 7200;  // LAME's worst case, for the samples and for the flush
    std::vector<unsigned char> bytes(room);
    const int body = lame_encode_buffer(encoder.get(), samples.data(), samples.data(), count, bytes.data(), room);
    // A failed encode passes its negative code on as `tail`, so the one check below covers both
    // calls.
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
    return {bytes.begin(), bytes.begin() + body + tail};
}

std::string Track::wav() const {
    constexpr int kSampleSize = 2, kFormatSize = 16, kPcm = 1, kChannels = 1;
    std::string chunks = "WAVEfmt ";
    // The order and byte widths are fixed by the WAV format: chunk size, encoding, channels,
    // sample rate, bytes per second, bytes per frame and bits per sample.
    for (const auto& [field, size] : {std::pair{kFormatSize, 4},
                                      {kPcm, 2},
                                      {kChannels, 2},
                                      {kRate, 4},
                                      {kRate * kSampleSize, 4},
                                      {kSampleSize, 2},
                                      {8 * kSampleSize, 2}}) {
        appendLittleEndian(chunks, field, size);
    }
    chunks += "data";
    appendLittleEndian(chunks, m_samples.size() * kSampleSize, 4);
    for (const short sample : pcm()) appendLittleEndian(chunks, static_cast<std::uint16_t>(sample), kSampleSize);

    std::string file = "RIFF";
    // The RIFF size counts all that follows it, so the chunks must be complete first. For 1000
    // samples the data is 2000 bytes, this size 2036 and the file 2044.
    appendLittleEndian(file, chunks.size(), 4);
    return file + chunks;
}

}  // namespace kavo::packer
