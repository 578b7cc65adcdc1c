/*
 * Draws the two kinds of symbols. Shapes are outlines in a square from -1 to 1, built once from a
 * few generators and then stretched over the box with a rim and a gradient. Emoji are scaled into
 * an image of their own, from which a blurred shadow is made, and both are then laid on the
 * canvas.
 */
#include "packer/pictures/Symbols.h"

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "packer/pictures/Glyphs.h"

namespace kavo::packer {
namespace {

// Corners within the square from -1 to 1.
using Corners = std::vector<Spot>;

constexpr double kTurn = 2 * std::numbers::pi;

// Walks clockwise from the top, with tips at reach 1 and valleys between them. With a valley of 1
// there are no dents, so 2 spikes give the four corners of a diamond, 3 a hexagon and 32 a circle
// of 64 corners.
Corners spiked(int spikes, double valley) {
    Corners corners;
    for (int i = 0; i < 2 * spikes; ++i) {
        const double angle = kTurn * i / (2 * spikes), reach = i % 2 ? valley : 1;
        corners.push_back({reach * std::sin(angle), -reach * std::cos(angle)});
    }
    return corners;
}

Corners turned(Corners corners, double turns) {
    // With y pointing down, positive turns run clockwise: a quarter turn takes the arrow's tip
    // from (0, -1) to (1, 0), which is "right".
    const double sine = std::sin(turns * kTurn), cosine = std::cos(turns * kTurn);
    for (Spot& spot : corners) spot = {spot.x * cosine - spot.y * sine, spot.x * sine + spot.y * cosine};
    return corners;
}

Corners ring() {
    Corners corners = spiked(32, 1);
    // The outer circle is closed first, then the inner one runs backwards from the same place. The
    // result is a single outline whose hole stays empty, because the two circles wind in opposite
    // directions.
    corners.push_back(corners.front());
    for (std::size_t i = corners.size(); i-- > 0;) corners.push_back({corners[i].x * 0.8, corners[i].y * 0.8});
    return corners;
}

Corners heart() {
    Corners corners;
    for (double t = 0; t < kTurn; t += kTurn / 48) {
        corners.push_back(
            {std::pow(std::sin(t), 3),
             -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t) + 2.5) / 15});
    }
    return corners;
}

std::map<std::string_view, Corners> makeShapes() {
    const Corners arrow{{0, -1}, {0.95, 0.1}, {0.4, 0.1}, {0.4, 0.95}, {-0.4, 0.95}, {-0.4, 0.1}, {-0.95, 0.1}};
    const Corners pointer{{0.9, 0}, {-0.8, 1}, {-0.4, 0}, {-0.8, -1}};
    constexpr double arm = 0.27;
    const Corners plus{{-arm, -1}, {arm, -1}, {arm, -arm}, {1, -arm}, {1, arm},   {arm, arm},
                       {arm, 1},   {-arm, 1}, {-arm, arm}, {-1, arm}, {-1, -arm}, {-arm, -arm}};
    Corners star = spiked(5, 0.5);
    // A five-pointed star reaches up to -1 but down only to 0.81. Enlarged and lowered, it spans
    // about -0.97 to 0.93 and looks centred.
    for (Spot& spot : star) spot = {spot.x * 1.05, spot.y * 1.05 + 0.08};
    return {
        {"up", arrow},
        {"right", turned(arrow, 0.25)},
        {"down", turned(arrow, 0.5)},
        {"left", turned(arrow, 0.75)},
        {"next", pointer},
        {"previous", turned(pointer, 0.5)},
        {"plus", plus},
        {"cross", turned(plus, 0.125)},
        {"minus", {{-1, -arm}, {1, -arm}, {1, arm}, {-1, arm}}},
        {"tick", {{-1, 0.1}, {-0.62, -0.28}, {-0.25, 0.14}, {0.65, -0.85}, {1, -0.48}, {-0.25, 0.88}}},
        {"star", star},
        {"sparkle", spiked(4, 0.28)},
        {"burst", spiked(12, 0.72)},
        {"diamond", spiked(2, 1)},
        {"hexagon", spiked(3, 1)},
        {"circle", spiked(32, 1)},
        {"ring", ring()},
        {"heart", heart()},
        {"shield",
         {{0, -1}, {0.9, -0.72}, {0.88, 0.1}, {0.55, 0.65}, {0, 1}, {-0.55, 0.65}, {-0.88, 0.1}, {-0.9, -0.72}}},
        {"bolt", {{0.35, -1}, {0.15, -0.2}, {0.7, -0.2}, {-0.35, 1}, {-0.15, 0.2}, {-0.7, 0.2}}},
    };
}

}  // namespace

void drawEmoji(Canvas& canvas, const Box& box, const std::string& emoji) {
    // Below this size there would be hardly any room left once the softness is taken off, and the
    // scale could reach zero.
    if (box.side() < 2) return;
    const Image& glyph = emojiImage(emoji);
    const int softness = std::clamp(static_cast<int>(box.side() / 40), 1, 3);
    const double scale = std::min((box.w - softness) / glyph.width(), (box.h - softness) / glyph.height());
    // The margin gives the blur room to spread. A glyph of 128 pixels in a box of 64 has softness
    // 1 and scale 63 / 128, so the image is 63 + 4 = 67 pixels wide and its margin reaches past
    // the box.
    const int margin = 2 * softness;

    Image scaled(static_cast<int>(glyph.width() * scale) + 2 * margin,
                 static_cast<int>(glyph.height() * scale) + 2 * margin);
    const Box whole{0, 0, 1.0 * scaled.width(), 1.0 * scaled.height()};
    Canvas(scaled).picture(glyph, whole.inset(margin));
    // Moving by whole pixels keeps the scaled glyph from being blurred by a second resampling.
    const Box place = whole.moved(std::round(box.midX() - whole.midX()), std::round(box.midY() - whole.midY()));

    Image shadow(scaled.width(), scaled.height());
    shadow.draw(scaled, 0, 0);
    shadow.dim(1);
    shadow.blur(softness);
    canvas.picture(shadow, place.moved(0, softness), 0.6);
    canvas.picture(scaled, place);
}

void drawShape(Canvas& canvas, const Box& box, std::string_view name, const Tone& tone) {
    // Built at the first call and shared by later ones, so the corners are copied below before
    // they are stretched.
    static const std::map<std::string_view, Corners> shapes = makeShapes();
    const auto shape = shapes.find(name);
    if (shape == shapes.end()) throw std::runtime_error("there is no shape \"" + std::string(name) + '"');

    const double rim = std::clamp(box.side() / 18, 0.8, 3.0);
    // The stroke is twice the rim and centred on the outline, so half of it lies outside. The
    // inset makes room for that half and for a smooth edge: a box of 36 has a rim of 2 and an
    // inset of 2.5.
    const Box body = box.inset(rim + 0.5);
    Corners corners = shape->second;
    for (Spot& spot : corners) spot = {body.midX() + spot.x * body.w / 2, body.midY() + spot.y * body.h / 2};
    // The fill has to follow the stroke, as it covers the stroke's inner half.
    canvas.polygon(corners)
        .stroke(tone.dark.darker(0.5), 2 * rim)
        .fill(Paint::down(body, {tone.light, tone.base, tone.base.mix(tone.dark, 0.3)}));
    if (name != "ring") canvas.innerGlow(tone.light.alpha(0.8), rim);
}

}  // namespace kavo::packer
