/*
 * Paints the strips of sky, peaks, hills and verge that can repeat sideways, and also a board slab
 * and the trail marks on it. Strips with scattered things go through paintSeamlessly, which runs
 * the same painting at three offsets with a fresh Land for each. Ridges join at the ends because
 * their waves complete whole turns over the width. The table at the end gives each painter the
 * name under which roadsideStyles() hands it out.
 */
#include <cmath>
#include <numbers>

#include "packer/pictures/Symbols.h"
#include "packer/pictures/styles/Land.h"
#include "packer/pictures/styles/Styles.h"

namespace kavo::packer {
namespace {

// Paints the same things three times side by side, so that what leaves at one edge comes in at the other.
void paintSeamlessly(Canvas& canvas, const Motif& motif, const std::function<void(Land&)>& paint) {
    // In a strip 600 wide, a tree at 590 is painted again at -10 by the first pass, so the part
    // cut off on the right shows up on the left.
    for (const double shift : {-motif.box.w, 0.0, motif.box.w}) {
        // Starting a new Land in each pass repeats the same random numbers. One Land shared by the
        // three would scatter things differently each time and the edges would not match, so paint
        // must draw its chance from this land alone.
        Land land(motif);
        // Saving and restoring keeps the shifts from adding up.
        cairo_save(canvas.context());
        cairo_translate(canvas.context(), shift, 0);
        paint(land);
        cairo_restore(canvas.context());
    }
}

// Rolling ground that ends at the height at which it began.
struct Ridge {
    Box box;
    // The crest strays from box.y by at most one and a half times this.
    double swell;
    // Must be whole, or the two ends would differ in height.
    int waves;

    // With 3 waves the sines make 3 and 7 full turns over the width. The added 1 merely shifts the
    // second one, so both still end where they began.
    double crest(double x) const {
        const double turn = 2 * std::numbers::pi * x / box.w;
        return box.y + swell * (std::sin(turn * waves) + std::sin(turn * (2 * waves + 1) + 1) / 2);
    }

    void paint(Canvas& canvas, Paint::Hues hues) const {
        std::vector<Spot> outline{{box.w + 8, box.bottom()}, {-8, box.bottom()}};
        for (double x = -8; x <= box.w + 8; x += 4) outline.push_back({x, crest(x)});
        canvas.polygon(outline).fill(Paint::down(box, hues));
    }
};

void sky(Canvas& canvas, const Motif& motif) {
    const Mood mood = Land(motif).mood();
    const Hue zenith = Hue::hex(mood.zenith), haze = Hue::hex(mood.horizon);
    canvas.rectangle(motif.box).fill(Paint::down(motif.box, {zenith, zenith.mix(haze, 0.5), haze, haze}));
}

void peaks(Canvas& canvas, const Motif& motif) {
    const Box& box = motif.box;
    paintSeamlessly(canvas, motif, [&](Land& land) {
        const Hue vapour = land.mood().starry ? Hue::hex(land.mood().horizon).alpha(0.35) : kLight.alpha(0.55);
        for (int puff = 0; puff < 26; ++puff) {
            const Spot at = land.anywhereIn(box.portion(0, 0.25, 1, 0.25));
            canvas.glow(Box::around(at.x, at.y, 5).inset(-18, 0), vapour);
        }
    });
    // The hazier, farther range comes first and the nearer one covers its lower part.
    for (const double haze : {0.5, 0.12}) {
        paintSeamlessly(canvas, motif, [&](Land& land) {
            const Hue rock = Hue::hex(land.mood().mountains).mix(Hue::hex(land.mood().horizon), haze);
            // Both ranges restart from the same random numbers and would share their spacing.
            // Starting at 30 and at 7.2, with different heights, keeps the peaks from lining up.
            for (double x = 60 * haze; x < box.w; x += land.between(36, 60)) {
                const double rise = box.h * (0.5 + haze / 3) * land.between(0.75, 1.1);
                drawPeak(canvas, land, {x - rise * 1.15, box.h - rise, 2.3 * rise, rise}, rock);
            }
        });
    }
}

void hills(Canvas& canvas, const Motif& motif) {
    const Mood mood = Land(motif).mood();
    const Hue haze = Hue::hex(mood.horizon), high = Hue::hex(mood.farGround), low = Hue::hex(mood.nearGround);
    const Ridge far{motif.box.portion(0, 0.77, 1, 0.23), 6, 3}, near{motif.box.portion(0, 0.86, 1, 0.14), 4, 4};
    if (mood.wooded) {
        // The pines go in before the far ridge, which then hides their feet 4 pixels below its
        // crest.
        paintSeamlessly(canvas, motif, [&](Land& land) {
            for (double x = 0; x < motif.box.w; x += land.between(4, 18)) {
                drawPine(canvas, {x, far.crest(x) + 4}, land.between(14, 26), low.darker(0.2).mix(haze, 0.25));
            }
        });
    }
    far.paint(canvas, {high.mix(haze, 0.35), high.mix(low, 0.4)});
    near.paint(canvas, {high.mix(haze, 0.1), high.mix(low, 0.6)});
}

// The bank along the board's far edge, with the land's trees or rocks on it.
void verge(Canvas& canvas, const Motif& motif) {
    const Box& box = motif.box;
    const Mood mood = Land(motif).mood();
    const Hue high = Hue::hex(mood.farGround), low = Hue::hex(mood.nearGround);
    const Ridge bank{box.portion(0, 0.78, 1, 0.22), 2, 7};
    const Hue shade = low.darker(0.35);
    // The last hues fade to nothing, so the bank blends into whatever lies below it.
    bank.paint(canvas, {high.mix(low, 0.45), low, shade.alpha(0.45), shade.alpha(0.15), shade.alpha(0)});

    Image things(static_cast<int>(box.w), static_cast<int>(box.h));
    Canvas thingsCanvas(things);
    paintSeamlessly(thingsCanvas, motif, [&](Land& land) {
        // Just over half of the gaps are short and the rest long, which gives clumps with
        // clearings between them. Stopping 20 short of the right edge leaves room for the repeated
        // first landmark at the seam.
        for (double x = 0; x < box.w - 20;
             x += land.between(0, 1) < 0.55 ? land.between(22, 40) : land.between(80, 150)) {
            // Larger landmarks stand lower on the bank, as nearer ones would: a radius of 20 puts
            // the foot 9 pixels below its top line.
            const double radius = land.between(17, 32), foot = bank.box.y + radius * 0.45;
            thingsCanvas.glow(Box::around(x, foot - 2, radius).inset(0, radius * 0.75), kShadow.alpha(0.55));
            drawEmoji(thingsCanvas, Box::around(x, foot - radius, radius), land.anyLandmark());
        }
        for (int item = 0; item < box.w / 30; ++item) {
            const Spot at = land.anywhereIn(bank.box.portion(0, 0.15, 1, 0.2));
            drawEmoji(thingsCanvas, Box::around(at.x, at.y, land.between(4, 7)), land.anyLitter());
        }
    });
    things.dim(mood.starry ? 0.3 : 0.05);
    canvas.picture(things, box);
}

// Its lines are broad and soft, because the board is seen from afar and at a slant.
void slab(Canvas& canvas, const Motif& motif) {
    const Box face = motif.box.inset(5);
    // The clipping cuts the lower strip to the rounded corners and hides the outer half of the
    // light edge.
    canvas.rounded(face, 22).inside([&] {
        canvas.rectangle(face).fill(Paint::down(face, {kLight.alpha(0.12), kLight.alpha(0), kShadow.alpha(0.1)}));
        canvas.rounded(face.moved(0, 4), 22).stroke(kLight.alpha(0.2), 9);
        canvas.rectangle({face.x, face.bottom() - 12, face.w, 12}).fill(kShadow.alpha(0.22));
    });
    // The radius grows by the same 4 as the box, from 22 to 26, so the two outlines stay parallel.
    canvas.rounded(face.inset(-4), 26).stroke(kShadow.alpha(0.36), 9);
}

void trail(Canvas& canvas, const Motif& motif) {
    const Box& box = motif.box;
    const Value& steps = motif.recipe.at("steps");
    // A sign of -1 marks the way in and 1 the way out. For "RU" the first call puts dots at 20 and
    // 40 percent left of the middle, as the path arrives heading right, and the second puts them
    // above it.
    const auto tread = [&](char step, double sign) {
        if (step != 'R' && step != 'U' && step != 'D') steps.fail("a step is R, U or D");
        for (const double share : {0.2, 0.4}) {
            const double x = box.midX() + (step == 'R') * sign * share * box.w;
            const double y = box.midY() + ((step == 'D') - (step == 'U')) * sign * share * box.h;
            canvas.ellipse(Box::around(x, y, box.w / 22)).halo(kShadow.alpha(0.4), 4).fill(motif.tone.light);
        }
    };
    // An empty text makes at() throw. Letters after the second are not read.
    tread(steps.text().at(0), -1);
    if (steps.text().size() > 1) {
        tread(steps.text()[1], 1);
        canvas.ellipse(Box::around(box.midX(), box.midY(), box.w / 15))
            .halo(kShadow.alpha(0.4), 4)
            .fill(motif.tone.light);
    } else {
        // A single step has no way out, so a ring takes the place of the middle dot and marks an
        // end of the trail.
        canvas.ellipse(Box::around(box.midX(), box.midY(), box.w / 3.6)).stroke(motif.tone.light, box.w / 22);
    }
}

// Of these painters only trail reads motif.tone, and it is the one listed with something other
// than black.
constexpr Style kStyles[] = {
    {"sky", sky, "black"},     {"peaks", peaks, "black"}, {"hills", hills, "black"},
    {"verge", verge, "black"}, {"slab", slab, "black"},   {"trail", trail, "parchment"},
};

}  // namespace

Styles roadsideStyles() {
    return kStyles;
}

}  // namespace kavo::packer
