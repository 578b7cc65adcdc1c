/*
 * Paints a hall in perspective, from back to front: a brick wall, a moonlit window, a tiled floor
 * with a carpet, two pillars with fires and a vignette over everything. Later parts cover the
 * edges of earlier ones, so the order of the calls matters. Positions are partly counted from 0,0,
 * which relies on the motif's box starting there.
 */
#include <cmath>

#include "packer/pictures/Symbols.h"
#include "packer/pictures/styles/Land.h"
#include "packer/pictures/styles/Ornaments.h"

namespace kavo::packer {
namespace {

void paintBricks(Canvas& canvas, Land& land, const Box& wall, const Tone& stone) {
    const double width = std::max(wall.w / 8, 16.0), height = width / 2;
    // The dark ground shows through as mortar, since the bricks are each inset by 1.
    canvas.rectangle(wall).fill(stone.dark);
    for (int course = 0; course * height < wall.h; ++course) {
        // Odd courses begin half a brick further left: on a wall 320 wide the bricks are 40x20 and
        // those courses start at -20. The last course may hang below the wall, where the floor is
        // painted over it.
        for (double x = course % 2 * -height; x < wall.w; x += width) {
            const Hue brick = stone.base.mix(stone.dark, land.between(0.15, 0.55));
            canvas.rounded(Box{x, course * height, width, height}.inset(1), 3).fill(brick);
        }
    }
}

void paintWindow(Canvas& canvas, const Box& opening, const Tone& metal) {
    // The arch is longer than the opening by its width, so its lower rounded end lies below. The
    // clip further down stops at the opening's bottom edge and leaves a window that is round only
    // at the top.
    const Box arch{opening.x, opening.y, opening.w, opening.h + opening.w};
    const Hue moonlight = tone("blue").light;
    canvas.glow(opening.inset(-opening.w * 0.8), moonlight.alpha(0.3));
    canvas.rectangle(opening.inset(-2).moved(0, -2)).inside([&] {
        canvas.rounded(arch, arch.w / 2).fill(Paint::down(opening, {tone("navy").base, tone("blue").base, moonlight}));
        canvas.line({{opening.midX(), opening.y}, {opening.midX(), opening.bottom()}}).stroke(metal.dark, 2.5);
        for (const double share : {0.3, 0.53, 0.76})
            canvas.rectangle(opening.portion(0, share, 1, 0.012)).fill(metal.dark);
        drawRim(canvas, arch, arch.w / 2, 4, metal);
    });
    // The sill comes after the clipped part and covers the straight cut at its foot.
    const Box sill = opening.portion(-0.08, 1, 1.16, 0.035);
    canvas.rounded(sill, 2).shadow(3).fill(Paint::metal(sill, metal));
}

void paintFloor(Canvas& canvas, const Box& floor, const Tone& stone, const Tone& metal) {
    // `across` is 0 in the middle and 1 at the far wall's side; `depth` is 0 at the wall and 1 in front.
    const auto on = [&](double across, double depth) {
        // Widths grow by a factor of 2.6 towards the front, so lines of equal `across` spread
        // apart as they come nearer. A point at 0.5 is a quarter of the floor's width from the
        // middle at the wall and 0.65 of it in front, outside the picture.
        return Spot{floor.midX() + across * floor.w / 2 * (1 + 1.6 * depth), floor.y + floor.h * depth};
    };
    canvas.rectangle(floor).fill(Paint::down(floor, {stone.dark, stone.base.mix(stone.light, 0.2), stone.base}));
    for (int row = 0; row < 7; ++row) {
        // The power makes rows deeper as they approach: the first takes about 4% of the floor's
        // height, the last about 22%.
        const double far = std::pow(row / 7.0, 1.6), near = std::pow((row + 1) / 7.0, 1.6);
        // Tiles are 0.25 wide with gaps as wide, and odd rows are shifted by one tile, which gives
        // a chequered floor.
        for (double across = -1.25 + row % 2 * 0.25; across < 1; across += 0.5) {
            canvas.polygon({on(across, far), on(across + 0.25, far), on(across + 0.25, near), on(across, near)})
                .fill(kShadow.alpha(0.28));
        }
    }
    const Tone carpet = tone("red");
    canvas.polygon({on(-0.24, 0), on(0.24, 0), on(0.24, 1), on(-0.24, 1)})
        .fill(Paint::down(floor, {carpet.dark.darker(0.4), carpet.dark.mix(carpet.base, 0.4), carpet.dark}));
    for (const double edge : {-0.21, 0.21}) canvas.line({on(edge, 0), on(edge, 1)}).stroke(metal.base.alpha(0.7), 2);
}

void paintPillar(Canvas& canvas, const Box& shaft, const Tone& stone) {
    // The shading belongs to the shaft and is used for the wider rings too, so that light falls on
    // both alike.
    const Paint rounded = Paint::across(shaft, {stone.dark, stone.light.mix(stone.base, 0.3), stone.base, stone.dark});
    canvas.rectangle(shaft).shadow(8).fill(rounded);
    for (const double share : {0.08, 0.93, 0.965})
        canvas.rounded(shaft.portion(-0.14, share, 1.28, 0.035), 3).shadow(2).fill(rounded);

    // The height is counted from the top of the picture, so this fits a shaft that starts at 0.
    const Box flame = Box::around(shaft.midX(), shaft.h * 0.5, shaft.w * 0.4);
    canvas.glow(flame.inset(-shaft.w * 1.6), tone("orange").base.alpha(0.5));
    drawEmoji(canvas, flame, "🔥");
    // The bowl overlaps the lowest 15% of the flame and is drawn after it, so the fire seems to
    // stand inside.
    const Box bowl = flame.portion(0, 0.85, 1, 0.6);
    canvas.polygon({{bowl.x, bowl.y}, {bowl.right(), bowl.y}, {bowl.midX(), bowl.bottom()}})
        .shadow(2)
        .fill(Paint::metal(bowl, tone("bronze")));
}

}  // namespace

void paintHall(Canvas& canvas, const Motif& motif) {
    Land land(motif);
    const Box& box = motif.box;
    const Tone stone = motif.tone.deep();
    const Box wall = box.portion(0, 0, 1, motif.recipe.number("horizon", 0.58));
    paintBricks(canvas, land, wall, stone);
    paintWindow(canvas, wall.portion(0.39, 0.2, 0.22, 0.56), motif.trim);
    paintFloor(canvas, {0, wall.h, box.w, box.h - wall.h}, stone, motif.trim);
    // The pillars are 1.07 times as high as the wall, so their feet stand on the floor, which must
    // already be there. In a picture of 400x300 the wall ends at 174 and the pillars at about 186.
    // The two left edges mirror each other: 0.1 from the left, and 0.79 + 0.11 leaves 0.1 on the
    // right.
    for (const double left : {0.1, 0.79}) paintPillar(canvas, wall.portion(left, 0, 0.11, 1.07), stone);
    drawVignette(canvas, box, 0.85);
}

}  // namespace kavo::packer
