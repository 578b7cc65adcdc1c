/*
 * Builds the rigs made of light: a few large pieces such as halos, rings and arcs, plus a swarm of
 * small particles. The builders that use particles first set up the rig's motions and then call
 * addParticles, which asks a callback for each particle's tracks and hands them to the motions in
 * order. Nothing is random: places and phases are computed from the particle's index, so the same
 * recipe gives the same rig. Looping motions either end in the pose they began with or hide the
 * jump by showing nothing at both ends.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "packer/rigs/RigPictures.h"
#include "packer/rigs/RigSettings.h"
#include "packer/rigs/Rigs.h"

namespace kavo::packer {
namespace {

constexpr double kPi = std::numbers::pi;
// Shared by cycling, the orbit of ringRig and the spinner, whose number of motes must equal its
// number of steps.
constexpr int kSteps = 12;

// The result is in 0 to 1 for negative values too, as floor rounds down: -0.25 gives 0.75.
double fraction(double value) {
    return value - std::floor(value);
}

// Points from 0 to 1 that spread evenly however many are taken.
Vec scattered(int index) {
    // Index 0 gives (0.31, 0.67) and index 1 gives about (0.065, 0.240). Equal indices give equal
    // points, so callers may ask again instead of storing the point.
    return {fraction(0.31 + index * 0.754878), fraction(0.67 + index * 0.569840)};
}

// One turn is a full circle, counted from the positive x axis. Unequal lengths make an ellipse:
// 0.25 turns with {10, 20} is (0, 20).
Vec direction(double turns, Vec length) {
    return {std::cos(2 * kPi * turns) * length.x, std::sin(2 * kPi * turns) * length.y};
}

// One life after another, each particle at its own phase. `poseAt` gets the age from 0 to 1 and must show nothing at
// both ends, where the particle jumps back.
Track cycling(int index, const std::function<Key(double age)>& poseAt) {
    return sampled(kSteps, [&](double t) {
        // At t 0 and t 1 the step is the same, which closes the loop. Particle 1 starts at step 5,
        // reaches step 11 (age 1) at t 6/12 and is back at age 0 one step later. As 5 and 12 share
        // no factor, twelve particles in a row all get different phases.
        const long step = (std::lround(t * kSteps) + index * 5) % kSteps;
        return poseAt(static_cast<double>(step) / (kSteps - 1));
    });
}

// From nothing to the pose and on to nothing.
Track flash(double peak, double fromScale, double toScale) {
    // The middle key leaves scale and alpha at their defaults, which is the full pose. The peak
    // has to lie between 0 and 1, as the keys must stay in order.
    return {{.scale = fromScale, .alpha = 0, .ease = Ease::Out}, {.t = peak}, {.t = 1, .scale = toScale, .alpha = 0}};
}

PartPicture particle(const Value& recipe, double size) {
    const std::string emoji = recipe.text("emoji", "");
    // A missing emoji and an empty one both lead to the star.
    return emoji.empty() ? pieces::star(toneOf(recipe), size) : pieces::emoji(emoji, size * 0.85);
}

// Adds `count` parts; `tracksOf` gives each one's track for every motion of the rig, in order.
void addParticles(Rig& rig, int count, const PartPicture& picture,
                  const std::function<std::vector<Track>(int index)>& tracksOf) {
    for (int index = 0; index < count; ++index) {
        const std::string name = "particle" + std::to_string(rig.parts.size());
        rig.addFleeting(name, picture);
        // Each track goes to the motion at the same position, so the motions must already be there
        // and the callback may not return more tracks than there are motions. With fewer, the
        // particle has no track in the later motions and stays hidden in them.
        for (auto motion = rig.motions.begin(); Track & track : tracksOf(index)) {
            (motion++)->tracks[name] = std::move(track);
        }
    }
}

// Covers a quarter of the way by 0.12 and 80% by 0.55, then slows down while it shrinks to 40% of
// its scale and fades.
Track flyingOut(Vec to, double scale) {
    return {{.scale = 0.3, .alpha = 0, .ease = Ease::Linear},
            {.t = 0.12, .x = to.x * 0.25, .y = to.y * 0.25, .scale = scale, .ease = Ease::Linear},
            {.t = 0.55, .x = to.x * 0.8, .y = to.y * 0.8, .angle = 25, .scale = scale, .ease = Ease::Out},
            {.t = 1, .x = to.x, .y = to.y, .angle = 50, .scale = scale * 0.4, .alpha = 0}};
}

}  // namespace

// "burst" throws the particles out and "gather" draws them back to the centre. The core has no
// track in "gather", so it is hidden there.
Rig burstRig(const Value& recipe) {
    const Vec size = sizeOf(recipe, {140, 140});
    const int count = countOf(recipe, 8);
    Rig rig;
    rig.addFleeting("flash", pieces::halo(toneOf(recipe), size));
    rig.addFleeting("wave", pieces::ring(toneOf(recipe), size));
    rig.addFleeting("core", pieces::star(toneOf(recipe), size.y * 0.9));
    rig.motions = {
        once("burst", 16,
             {{"flash", flash(0.2, 0.3, 1.1)},
              {"wave", {{.scale = 0.15, .ease = Ease::Out}, {.t = 0.9, .alpha = 0}}},
              {"core", {{.scale = 0.2}, {.t = 0.15}, {.t = 0.55, .angle = 30, .scale = 0}}}}),
        once("gather", 20,
             {{"flash", flash(0.75, 0.2, 0.5)},
              {"wave", {{.alpha = 0}, {.t = 0.4, .scale = 0.7}, {.t = 1, .scale = 0.1, .alpha = 0}}}}),
    };
    addParticles(rig, count, particle(recipe, size.y * 0.26), [&](int index) {
        // The reach varies from 0.42 to 0.62 of the size, so the particles don't end on a neat
        // ring.
        const double reach = 0.42 + 0.2 * scattered(index).x;
        const Vec far = direction((index + 0.3) / count, {size.x * reach, size.y * reach});
        const Track inwards{{.x = far.x, .y = far.y, .scale = 0.5, .alpha = 0},
                            {.t = 0.3, .x = far.x * 0.9, .y = far.y * 0.9, .ease = Ease::In},
                            {.t = 0.9, .scale = 0.3, .alpha = 0}};
        return std::vector{flyingOut(far, 0.7 + 0.4 * scattered(index).y), inwards};
    });
    return rig;
}

Rig glowRig(const Value& recipe) {
    const Vec size = sizeOf(recipe, {140, 140});
    Rig rig;
    rig.addFleeting("halo", pieces::halo(toneOf(recipe), size));
    // The first and last poses are equal, so the pulse repeats without a jump.
    const Track breathing{
        {.scale = 0.88, .alpha = 0.5}, {.t = 0.5, .alpha = 0.85}, {.t = 1, .scale = 0.88, .alpha = 0.5}};
    rig.motions = {
        looping("pulse", 44, {{"halo", breathing}}),
        once("flare", 24, {{"halo", flash(0.35, 0.5, 1.15)}}),
    };
    addParticles(rig, countOf(recipe, 6), particle(recipe, std::min(size.x, size.y) * 0.22), [&](int index) {
        // Starts in the lower part of the glow: for a height of 140, y lies between -56 and -14,
        // and the particle climbs 91 from there.
        const Vec start{(scattered(index).x - 0.5) * size.x * 0.7, (scattered(index).y * 0.3 - 0.4) * size.y};
        const auto rising = [&](double age) {
            const double life = std::sin(kPi * age);
            return Key{.x = start.x, .y = start.y + age * size.y * 0.65, .scale = 0.5 + life / 2, .alpha = life};
        };
        // The loop staggers the particles with cycling, while the flare plays the same rise once
        // for all of them together. Both work because `life` is 0 at either end.
        return std::vector{cycling(index, rising), sampled(6, rising)};
    });
    return rig;
}

Rig ringRig(const Value& recipe) {
    const Vec size = sizeOf(recipe, {140, 140});
    const int count = countOf(recipe, 6);
    Rig rig;
    rig.addFleeting("outer", pieces::ring(toneOf(recipe), size));
    rig.addFleeting("inner", pieces::ring(toneOf(recipe), {size.x * 0.68, size.y * 0.68}));
    rig.motions = {
        looping("spin", 36, {{"outer", {{}, {.t = 0.5, .alpha = 0.7}, {.t = 1}}}, {"inner", flash(0.6, 0.4, 1.3)}}),
        once("wave", 20, {{"outer", flash(0.5, 0.3, 1.15)}, {"inner", flash(0.75, 0.1, 1.4)}}),
    };
    addParticles(rig, count, particle(recipe, size.x * 0.2), [&](int index) {
        // Each moves on to its neighbour's place, which closes the loop.
        const auto orbiting = [&](double t) {
            // With six particles, each travels 60 degrees in a pass.
            const Vec place = direction((index + t) / count, {size.x * 0.42, size.y * 0.42});
            return Key{.x = place.x, .y = place.y};
        };
        // The wave plays once, so the same path fades in and out instead of closing a loop.
        const auto passing = [&](double t) {
            Key key = orbiting(t);
            key.alpha = std::sin(kPi * t);
            return key;
        };
        return std::vector{sampled(kSteps, orbiting), sampled(6, passing)};
    });
    return rig;
}

// The motes stand still and the light runs round them: each is brightest at the step equal to its
// index and then dims until its turn comes again.
Rig spinnerRig(const Value& recipe) {
    const double side = sizeOf(recipe, {90, 90}).y;
    Rig rig{.motions = {looping("spin", 30)}};
    addParticles(rig, kSteps, pieces::mote(toneOf(recipe), side * 0.24), [&](int index) {
        const Vec place = direction(-static_cast<double>(index) / kSteps, {side * 0.45, side * 0.45});
        return std::vector<Track>{sampled(kSteps, [&](double t) {
            // Adding kSteps before the remainder keeps it from going negative. At t 0 mote 0 has
            // age 0, while mote 1 has age 11/12, a scale of about 0.5 and an alpha of about 0.27;
            // one step later mote 1 is at full strength.
            const double age = static_cast<double>((std::lround(t * kSteps) + kSteps - index) % kSteps) / kSteps;
            return Key{.x = place.x, .y = place.y, .scale = 1 - age * 0.55, .alpha = 1 - age * 0.8};
        })};
    });
    if (recipe.has("emoji")) {
        // Added directly and not as a fleeting part, so the emblem is visible even before a
        // movement plays.
        rig.parts.push_back({"emblem", pieces::emoji(recipe.at("emoji").text(), side * 0.5)});
        rig.motions[0].tracks["emblem"] = {{}, {.t = 0.5, .scale = 1.08}, {.t = 1}};
    }
    if (recipe.has("caption")) {
        const PartPicture caption = pieces::word(recipe.at("caption").text(), toneOf(recipe), {side * 2.4, side * 0.3});
        rig.parts.push_back({"caption", caption, "", {0, -side * 0.8}});
    }
    return rig;
}

Rig sparkleRig(const Value& recipe) {
    const Vec size = sizeOf(recipe, {120, 120});
    // The order of these motions is the order of the tracks returned below.
    Rig rig{.motions = {looping("twinkle", 54), once("shower", 30), looping("fall", 90)}};
    // 40% of the shorter side, within limits: 120 gives 48, cut to 36, and 30 gives 12, raised to
    // 16.
    const double starSize = std::clamp(std::min(size.x, size.y) * 0.4, 16.0, 36.0);
    addParticles(rig, countOf(recipe, 7), particle(recipe, starSize), [&](int index) {
        const Vec place{(scattered(index).x - 0.5) * size.x, (scattered(index).y - 0.5) * size.y};
        // The squared sine brings the scale to 0 at both ends, which is what cycling asks for.
        const auto twinkling = [&](double age) {
            return Key{.x = place.x, .y = place.y, .angle = 70 * age - 35, .scale = std::pow(std::sin(kPi * age), 2)};
        };
        // Falls the whole height while swaying by half a star, with the index shifting the sway.
        // The doubled sine passes 1 between ages 1/6 and 5/6, and the writer clamps it, so a star
        // is fully opaque for the middle two thirds of its fall.
        const auto falling = [&](double age) {
            return Key{.x = place.x + std::sin(2 * kPi * age + index) * starSize / 2,
                       .y = (0.5 - age) * size.y,
                       .angle = 25 * std::sin(2 * kPi * age + index),
                       .alpha = 2 * std::sin(kPi * age)};
        };
        return std::vector{cycling(index, twinkling), flyingOut(place, 1), cycling(index, falling)};
    });
    return rig;
}

Rig slashRig(const Value& recipe) {
    const double side = sizeOf(recipe, {140, 140}).y;
    const PartPicture arc = pieces::arc(toneOf(recipe), side);
    // Swings from `turn` through to -0.6 of it, so 70 ends at -42 degrees. The first two keys keep
    // the arc hidden until `start`, which must not exceed 0.3, or the last key would fall after
    // the end.
    const auto cut = [](double start, double turn) {
        return Track{{.angle = turn, .scale = 0.7, .alpha = 0},
                     {.t = start + 0.01, .angle = turn, .scale = 0.7, .alpha = 0, .ease = Ease::Linear},
                     {.t = start + 0.2, .angle = turn * 0.2, .ease = Ease::Out},
                     {.t = start + 0.45, .angle = -turn * 0.35, .scale = 1.05},
                     {.t = start + 0.7, .angle = -turn * 0.6, .scale = 1.1, .alpha = 0}};
    };
    Rig rig;
    rig.addFleeting("flash", pieces::halo(toneOf(recipe), {side * 0.7, side * 0.7}));
    rig.addFleeting("arc", arc, {-side * 0.22, 0});
    // The mirror image of the arc, on the other side; "cross" swings it the opposite way a quarter
    // of the movement later.
    rig.addFleeting("backArc", arc.flipped(), {side * 0.22, 0});
    rig.motions = {
        once("slash", 12, {{"flash", flash(0.35, 0.3, 1)}, {"arc", cut(0, 70)}}),
        once("cross", 16, {{"flash", flash(0.45, 0.3, 1)}, {"arc", cut(0, 70)}, {"backArc", cut(0.25, -70)}}),
    };
    const int count = countOf(recipe, 5);
    addParticles(rig, count, particle(recipe, side * 0.2), [&](int index) {
        // Both motions get the same track.
        return std::vector(2, flyingOut(direction((index + 0.2) / count, {side * 0.45, side * 0.45}), 0.9));
    });
    return rig;
}

Rig projectileRig(const Value& recipe) {
    const double side = sizeOf(recipe, {48, 48}).y;
    const Vec to = pointOf(recipe, "to", {180, 0});
    // A lag delays the whole flight and must not exceed 0.25, as the last key is at lag + 0.75.
    // The hidden keys at the start keep a late mote from showing while it waits.
    const auto flight = [to](double lag, double scale) {
        return Track{{.scale = scale / 2, .alpha = 0},
                     {.t = lag + 0.01, .scale = scale / 2, .alpha = 0, .ease = Ease::Linear},
                     {.t = lag + 0.1, .x = to.x * 0.1, .y = to.y * 0.1, .scale = scale, .ease = Ease::Linear},
                     {.t = lag + 0.65, .x = to.x, .y = to.y, .scale = scale},
                     {.t = lag + 0.75, .x = to.x, .y = to.y, .scale = scale * 1.4, .alpha = 0}};
    };
    constexpr int kTrailLength = 5;
    Rig rig{.motions = {once("fly", 14)}};
    addParticles(rig, kTrailLength + 1, pieces::mote(toneOf(recipe), side), [&](int index) {
        // The first mote is the last to leave: index 0 is 5 behind, with lag 0.2 and scale 0.3,
        // and index 5 leads with lag 0 and scale 1. The leader therefore has the highest z order
        // of the motes.
        const int behind = kTrailLength - index;
        return std::vector<Track>{flight(behind * 0.04, 1 - behind * 0.14)};
    });
    if (recipe.has("emoji")) {
        rig.addFleeting("missile", pieces::emoji(recipe.at("emoji").text(), side));
        // Same flight as the leading mote, so the emoji travels on top of it.
        rig.motions[0].tracks["missile"] = flight(0, 1);
    }
    return rig;
}

}  // namespace kavo::packer
