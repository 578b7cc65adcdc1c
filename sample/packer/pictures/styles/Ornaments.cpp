/*
 * Draws rims, corner brackets, jewels, rules, glossy faces and rays from the box and colours it is
 * given, and prepares the lettering of titles. The drawing functions keep no state and layer
 * strokes, fills and glows, so the order of the calls in a chain decides what stays visible.
 * drawCorners uses drawJewel for its stones; the others stand alone.
 */
#include "packer/pictures/styles/Ornaments.h"

#include <cmath>
#include <numbers>

namespace kavo::packer {

void drawRim(Canvas& canvas, const Box& box, double radius, double width, const Tone& metal) {
    // Insetting by half the width puts the band's outer edge on the box. The dark stroke goes
    // first and is 1.6 wider, so 0.8 of it shows on either side of the metal.
    canvas.rounded(box.inset(width / 2), radius - width / 2)
        .stroke(metal.dark.darker(0.65), width + 1.6)
        .stroke(Paint::metal(box, metal), width);
    // On a thinner rim this highlight would take up about a third of the metal or more.
    if (width >= 2.5) canvas.rounded(box.inset(0.6), radius - 0.6).stroke(metal.light.alpha(0.55), 0.8);
}

void drawCorners(Canvas& canvas, const Box& box, double size, const Tone& metal) {
    // The outline is given for the top left corner in shares of size. The signs in inward mirror
    // it: at the top right with a size of 20, the point {1, 0.12} lands 20 to the left and 2.4
    // down.
    constexpr Spot kBracket[] = {{0, 0},       {0.5, 0.02},  {1, 0.12},    {0.62, 0.22}, {0.66, 0.42}, {0.46, 0.36},
                                 {0.56, 0.56}, {0.36, 0.46}, {0.42, 0.66}, {0.22, 0.62}, {0.12, 1},    {0.02, 0.5}};
    for (const Spot inward : {Spot{1, 1}, Spot{-1, 1}, Spot{1, -1}, Spot{-1, -1}}) {
        const Spot corner{inward.x > 0 ? box.x : box.right(), inward.y > 0 ? box.y : box.bottom()};
        const auto place = [&](Spot spot) {
            return Spot{corner.x + inward.x * spot.x * size, corner.y + inward.y * spot.y * size};
        };
        std::vector<Spot> bracket;
        for (const Spot spot : kBracket) bracket.push_back(place(spot));
        const Spot middle = place({0.5, 0.5}), jewel = place({0.24, 0.24});
        canvas.polygon(bracket)
            .stroke(metal.dark.darker(0.65), 2)
            .fill(Paint::metal(Box::around(middle.x, middle.y, size / 2), metal))
            .innerGlow(metal.light.alpha(0.6), 1);
        drawJewel(canvas, Box::around(jewel.x, jewel.y, size * 0.15), tone("red"));
    }
}

void drawJewel(Canvas& canvas, const Box& box, const Tone& tone) {
    // The fill comes after the stroke and covers its inner half, which leaves a thin dark edge.
    canvas.diamond(box).stroke(tone.dark.darker(0.5), 1.5).fill(Paint::down(box, {tone.light, tone.base, tone.base}));
}

void drawRule(Canvas& canvas, const Box& box, Hue hue) {
    canvas.rectangle(box).fill(Paint::across(box, {hue.alpha(0), hue, hue, hue, hue.alpha(0)}));
}

void drawGloss(Canvas& canvas, const Box& box, double radius, const Tone& tone) {
    // The sheen is inset by 1.5 and its radius is smaller by the same amount, so its upper corners
    // run parallel to those of the face.
    const Box sheen = box.inset(1.5).portion(0, 0, 1, 0.48);
    canvas.rounded(box, radius)
        .fill(Paint::down(box, {tone.base.mix(tone.light, 0.3), tone.base, tone.base.mix(tone.dark, 0.5)}))
        .innerGlow(tone.dark.alpha(0.7), std::min(4.0, box.side() / 8))
        .inside([&] {
            canvas.glow(box.portion(0.05, 0.62, 0.9, 0.8), tone.light.alpha(0.5));
            canvas.rounded(sheen, radius - 1.5).fill(Paint::down(sheen, {kLight.alpha(0.42), kLight.alpha(0.06)}));
        });
}

void drawRays(Canvas& canvas, const Box& box, Hue hue) {
    constexpr int kRays = 14;
    // The middle alpha is a share of hue.a, so a hue that is already faint gives evenly fainter
    // rays.
    const Paint light = Paint::outward(box, {hue, hue.alpha(hue.a * 0.55), hue.alpha(0)});
    // Rays are counted in steps of 1/14 turn, about 25.7 degrees. With 0.22 of a step to either
    // side a beam spans about 11.3 degrees. Its end lies a full box.w or box.h from the middle,
    // well outside the box.
    const auto edge = [&](double ray) {
        const double angle = 2 * std::numbers::pi * ray / kRays;
        return Spot{box.midX() + box.w * std::sin(angle), box.midY() + box.h * std::cos(angle)};
    };
    for (int ray = 0; ray < kRays; ++ray) {
        canvas.polygon({{box.midX(), box.midY()}, edge(ray - 0.22), edge(ray + 0.22)}).fill(light);
    }
}

Lettering titleLettering(const Motif& motif, double size) {
    Lettering title = motif.lettering(size, "gold");
    title.face = Face::Title;
    title.weight = 0.01;
    // Derived from the ink that the motif settled on, so the outline follows a change of colour.
    title.outline = title.ink.dark.darker(0.7);
    return title;
}

}  // namespace kavo::packer
