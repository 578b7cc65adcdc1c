/*
 * Paints whole backdrops and pieces of ground: a patterned wall, an island map, open sea, a single
 * isle, a repeating tile and a road. Apart from the wall and the road, the painters here set up
 * one Land and take their scattering from it, so the order of their steps is part of the result.
 * The map and the isle share coastline() and the helpers for peaks, and the map and the sea share
 * paintSea(). Counts of waves, patches and features grow with the area, which keeps the density
 * alike at different sizes.
 */
#include <cmath>
#include <numbers>

#include "packer/pictures/Symbols.h"
#include "packer/pictures/styles/Land.h"
#include "packer/pictures/styles/Styles.h"

namespace kavo::packer {
namespace {

// A quiet damask for the screens that are full of panels.
void wall(Canvas& canvas, const Motif& motif) {
    constexpr double kPitch = 48;
    const Box& box = motif.box;
    const Tone ground = motif.tone.deep();
    canvas.rectangle(box).fill(Paint::down(box, {ground.base, ground.base.mix(ground.dark, 0.6), ground.dark}));
    canvas.glow(box.portion(-0.2, -0.2, 1.4, 0.8), ground.light.alpha(0.3));
    // Diamonds of half a pitch to each side touch at their tips, and the extra pitch in both loops
    // carries the pattern past the right and lower edges.
    for (double y = 0; y < box.h + kPitch; y += kPitch) {
        for (double x = 0; x < box.w + kPitch; x += kPitch) {
            canvas.diamond(Box::around(x, y, kPitch / 2)).fill(kShadow.alpha(0.12)).stroke(ground.light.alpha(0.1), 1);
            canvas.diamond(Box::around(x, y, 3)).fill(motif.trim.base.alpha(0.14));
        }
    }
    drawVignette(canvas, box, 0.7);
}

// The corners go once around the box. Roughness only pulls them inwards, so they never leave it;
// it must stay below 1, or a corner could fall on the middle or beyond.
std::vector<Spot> coastline(Land& land, const Box& box, int corners, double roughness) {
    std::vector<Spot> coast;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners, sine = std::sin(angle), cosine = std::cos(angle);
        // Halfway between an ellipse and the box, so that little of the picture is sea.
        const double reach = land.between(1 - roughness, 1) / std::pow(std::pow(sine, 4) + std::pow(cosine, 4), 0.25);
        coast.push_back({box.midX() + cosine * reach * box.w / 2, box.midY() + sine * reach * box.h / 2});
    }
    return coast;
}

void paintSea(Canvas& canvas, Land& land, const Box& box) {
    const Hue water = Hue::hex(0x1c5c94).mix(Hue::hex(land.mood().zenith), 0.4);
    canvas.rectangle(box).fill(Paint::down(box, {water, water.darker(0.3)}));
    // One wave for each 2500 square pixels: a sea of 500 by 500 gets 100.
    for (int wave = 0; wave < box.w * box.h / 2500; ++wave) {
        const auto [x, y] = land.anywhereIn(box);
        canvas.line({{x, y}, {x + 5, y - 2}, {x + 10, y}, {x + 15, y - 2}}).stroke(kLight.alpha(0.2), 1.2);
    }
}

void paintGrove(Canvas& canvas, Land& land, Spot middle) {
    // Picked once so that a grove holds one kind of tree. The reference stays good because the
    // land's lists do not change after construction.
    const std::string& emoji = land.anyLandmark();
    for (int tree = 0; tree < 5; ++tree) {
        drawEmoji(canvas, Box::around(middle.x + land.between(-26, 26), middle.y + 6 * tree, land.between(10, 14)),
                  emoji);
    }
}

void paintPeaks(Canvas& canvas, Land& land, Spot middle) {
    const Hue rock = Hue::hex(land.mood().mountains).mix(Hue::hex(land.mood().nearGround), 0.3);
    // Each peak stands 7 lower than the last and covers its foot, so the group reads from back to
    // front.
    for (int peak = 0; peak < 4; ++peak) {
        const double x = middle.x + land.between(-30, 30), y = middle.y + 7 * peak, size = land.between(18, 30);
        const Box slope{x - size, y - size, 2 * size, size * 1.2};
        canvas.polygon({{x - size, y}, {x, y - size}, {x + size, y}, {x, y + size * 0.2}})
            .fill(Paint::down(slope, {rock, rock.darker(0.35)}));
        // The left face again, lit this time, with a kinked inner edge for the ridge. It shares
        // the slope box, so both gradients run over the same height.
        canvas
            .polygon(
                {{x - size, y}, {x, y - size}, {x + size * 0.1, y - size * 0.4}, {x - size * 0.15, y + size * 0.17}})
            .fill(Paint::down(slope, {rock.lighter(0.85), rock.lighter(0.25), rock}));
    }
}

// An island seen from above.
void map(Canvas& canvas, const Motif& motif) {
    Land land(motif);
    const Box& box = motif.box;
    const Hue high = Hue::hex(land.mood().farGround), low = Hue::hex(land.mood().nearGround);
    paintSea(canvas, land, box);
    canvas
        .blob(coastline(land, box.inset(4), static_cast<int>(12 + (box.w + box.h) / 36),
                        70 / std::max(box.side(), 400.0)))
        .halo(tone("teal").light.alpha(0.6), 20)
        .stroke(tone("parchment").base.mix(high, 0.3), 9)
        .fill(high.mix(low, 0.35))
        .innerGlow(low.alpha(0.8), 10)
        .inside([&] {
            for (int patch = 0; patch < box.w * box.h / 9000; ++patch) {
                const Spot at = land.anywhereIn(box);
                canvas.glow(Box::around(at.x, at.y, land.between(40, 110)), (patch % 2 ? high : low).alpha(0.55));
            }
        });

    // The margin keeps peaks and groves back from the ragged coast.
    const Box inland = box.inset(box.w * 0.08 + 40, box.h * 0.08 + 40);
    const int features = static_cast<int>(box.w * box.h / 19000);
    // Features run from top to bottom, so lower ones overlap those above. The first and every
    // third after it are peaks, the others groves. A map too small for any skips the loop and with
    // it the division by features.
    for (int feature = 0; feature < features; ++feature) {
        // Multiples of the golden ratio spread the features without rows or clusters: before the
        // random part, the first four fall at 0, 0.62, 0.24 and 0.85 of the width.
        const double across = std::fmod(feature * std::numbers::phi + land.between(0, 0.15), 1.0);
        const Spot at{inland.x + inland.w * across, inland.y + inland.h * feature / features};
        (feature % 3 ? paintGrove : paintPeaks)(canvas, land, at);
    }
    drawVignette(canvas, box, 0.45);
}

// Open water, for isles to lie in.
void sea(Canvas& canvas, const Motif& motif) {
    Land land(motif);
    paintSea(canvas, land, motif.box);
    for (int shallow = 0; shallow < 9; ++shallow) {
        const Spot at = land.anywhereIn(motif.box);
        canvas.glow(Box::around(at.x, at.y, land.between(90, 180)), motif.tone.light.alpha(0.16));
    }
    drawVignette(canvas, motif.box, 0.45);
}

// Peaks stand along the far shore and trees along the others, which leaves the middle free for a landmark.
void plantShores(Canvas& canvas, Land& land, const Box& ground) {
    paintPeaks(canvas, land, {ground.x + ground.w * 0.32, ground.y + ground.h * 0.16});
    constexpr int kRows = 7;
    // The angle is measured from the top and runs from about 34 to 146 degrees, which leaves the
    // far and near ends open. Rows go downwards so that nearer plants cover farther ones; rows 3
    // and 6 get small litter instead of landmarks.
    for (int row = 1; row < kRows; ++row) {
        const double angle = std::numbers::pi * (row + 0.5) / (kRows + 1);
        for (const double side : {-1.0, 1.0}) {
            const double reach = land.between(0.33, 0.43);
            const Spot at{ground.midX() + side * std::sin(angle) * reach * ground.w,
                          ground.midY() - std::cos(angle) * reach * ground.h - 4};
            const bool tall = row % 3 != 0;
            drawEmoji(canvas, Box::around(at.x, at.y, tall ? land.between(10, 15) : 7),
                      tall ? land.anyLandmark() : land.anyLitter());
        }
    }
}

// One small island with its cliffs and surf, and nothing around it.
void isle(Canvas& canvas, const Motif& motif) {
    constexpr double kCliff = 11;
    Land land(motif);
    // Moving the ground up by half a cliff centres the whole isle: 12.5 pixels stay free above the
    // ground and below the cliff's foot.
    const Box ground = motif.box.inset(14, 18).moved(0, -kCliff / 2);
    const Hue high = Hue::hex(land.mood().farGround), low = Hue::hex(land.mood().nearGround);
    const std::vector<Spot> coast = coastline(land, ground, 18, 0.24);
    // The foot copies the coast, since a second call to coastline() would draw another shape and
    // the cliff would not fit its top.
    std::vector<Spot> foot = coast;
    for (Spot& spot : foot) spot.y += kCliff;

    // Surf, cliff and ground must go down in this order. The ground then covers the cliff except
    // for the lip of up to 11 pixels along the near side.
    canvas.blob(foot).halo(tone("teal").light.alpha(0.7), 14).stroke(kLight.alpha(0.75), 5);
    canvas.blob(foot).fill(tone("wood").base.mix(low, 0.4).darker(0.3));
    canvas.blob(coast)
        .stroke(high.lighter(0.4), 3)
        .fill(Paint::down(ground, {high.lighter(0.12), high.mix(low, 0.45)}))
        .innerGlow(low.alpha(0.6), 9);
    plantShores(canvas, land, ground);
}

// Ground seen from above. What leaves at one edge comes in at the other, so tiles join without a seam.
void tile(Canvas& canvas, const Motif& motif) {
    Land land(motif);
    const Box& box = motif.box;
    const Hue high = Hue::hex(land.mood().farGround), low = Hue::hex(land.mood().nearGround);
    canvas.rectangle(box).fill(high.mix(low, 0.45));
    for (int patch = 0; patch < 26; ++patch) {
        const Spot at = land.anywhereIn(box);
        const Box area = Box::around(at.x, at.y, box.side() * land.between(0.1, 0.3));
        // Each patch is repeated one tile further on, past the edge opposite the nearer one: on a
        // tile 200 wide, a patch at 10 also appears at 210. One copy per axis is enough because a
        // patch reaches at most 0.3 of the side, less than half.
        for (const double dx : {0.0, at.x < box.midX() ? box.w : -box.w}) {
            for (const double dy : {0.0, at.y < box.midY() ? box.h : -box.h}) {
                canvas.glow(area.moved(dx, dy), (patch % 2 ? high : low).alpha(0.4));
            }
        }
    }
    for (int speck = 0; speck < box.w * box.h / 900; ++speck) {
        // The inset keeps blades and pebbles clear of the edges, so they need no copies. The emoji
        // further down get a wider one for the same reason.
        const auto [x, y] = land.anywhereIn(box.inset(5));
        const Hue hue = (speck % 2 ? high.lighter(0.2) : low.darker(0.15)).alpha(0.6);
        if (land.mood().wooded) {
            canvas.line({{x - 3, y - 4}, {x, y}, {x, y - 5}, {x, y}, {x + 3, y - 4}}).stroke(hue, 1.1);
        } else {
            canvas.ellipse({x, y, land.between(2, 5), 2}).fill(hue);
        }
    }
    for (int item = 0; item < box.w * box.h / 20000; ++item) {
        const Spot at = land.anywhereIn(box.inset(16));
        // Land puts a recipe's own emoji among the landmarks and leaves the litter to the mood, so
        // the choice of list depends on whether there are any.
        drawEmoji(canvas, Box::around(at.x, at.y, 9), motif.emoji.empty() ? land.anyLitter() : land.anyLandmark());
    }
}

// A trodden way along the longer side.
void road(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(1.5);
    const double half = body.side() / 2, dash = std::max(half * 0.7, 3.0);
    canvas.rounded(body, motif.radius(half))
        .shadow(1.5)
        .fill(motif.tone.base)
        .innerGlow(motif.tone.dark.alpha(0.9), half * 0.7);
    // Insetting by half the shorter side flattens the box to its centre line. A body of 200 by 20
    // at the origin leaves a line from 10 to 190 at height 10, and an upright road works the same
    // way.
    const Box middle = body.inset(half);
    // The dash stays set on the context and would affect later strokes, so it comes after the
    // body. A single length serves for both dashes and gaps.
    cairo_set_dash(canvas.context(), &dash, 1, 0);
    canvas.line({{middle.x, middle.y}, {middle.right(), middle.bottom()}}).stroke(motif.tone.light, half / 4);
}

constexpr Style kStyles[] = {
    {"scene", paintLandscape, "black"},
    {"hall", paintHall, "plum"},
    {"wall", wall, "navy"},
    {"map", map, "black"},
    {"sea", sea, "teal"},
    {"isle", isle, "black"},
    {"tile", tile, "black"},
    {"road", road, "parchment"},
};

}  // namespace

Styles sceneryStyles() {
    return kStyles;
}

}  // namespace kavo::packer
