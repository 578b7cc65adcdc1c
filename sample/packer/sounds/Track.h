// Mono sound in the making: notes are played into it, and it is then written as a file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::packer {

// An instrument.
struct Voice {
    std::string_view name;
    // The strength of the first harmonics. A voice without any is noise, and the pitch sets how bright it is.
    std::array<float, 4> harmonics;
    // Seconds to swell, to fall to about a third, and to die away once the note is over.
    float attack, decay, release;
};

const Voice* findVoice(std::string_view name);

struct Note {
    double start, length;
    // In hertz; the pitch glides from one to the other.
    double pitch, finalPitch;
    double volume;
};

class Track {
public:
    static constexpr int kRate = 22050;

    void play(const Voice& voice, const Note& note);
    // A touch of echo, as of a hall.
    void addEcho();
    // Cuts the track there and lays what rings on over its beginning, so that it can repeat without a seam.
    void loopAt(double seconds);

    std::string mp3() const;
    std::string wav() const;

private:
    std::vector<short> pcm() const;

    std::vector<float> m_samples;
};

}  // namespace kavo::packer
