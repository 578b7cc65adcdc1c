// What the backdrops share: the moods of the land and a repeatable way to scatter things over it.
#pragma once

#include <random>

#include "packer/pictures/Motif.h"

namespace kavo::packer {

struct Mood {
    std::string_view name;
    std::uint32_t zenith, horizon, sun, mountains, farGround, nearGround;
    bool starry;
    bool wooded;
    // Emoji, separated by commas: what stands on the land and what lies on it.
    std::string_view landmarks, litter;
};

class Land {
public:
    // The same mood and seed give the same picture.
    explicit Land(const Motif& motif);

    const Mood& mood() const { return m_mood; }
    double between(double low, double high);
    Spot anywhereIn(const Box& box);
    // The recipe's own emoji, if it has any, take the place of the mood's.
    const std::string& anyLandmark() { return anyOf(m_landmarks); }
    const std::string& anyLitter() { return anyOf(m_litter); }

private:
    const std::string& anyOf(const std::vector<std::string>& emoji) { return emoji[m_random() % emoji.size()]; }

    const Mood& m_mood;
    std::vector<std::string> m_landmarks;
    std::vector<std::string> m_litter;
    std::mt19937 m_random;
};

// A mountain with a lit flank.
void drawPeak(Canvas& canvas, Land& land, const Box& peak, Hue rock);
void drawPine(Canvas& canvas, Spot foot, double height, Hue hue);
// Darkens the edges, which draws the eye to the middle.
void drawVignette(Canvas& canvas, const Box& box, double strength);

// A view to the horizon.
void paintLandscape(Canvas& canvas, const Motif& motif);
// The inside of a castle.
void paintHall(Canvas& canvas, const Motif& motif);

}  // namespace kavo::packer
