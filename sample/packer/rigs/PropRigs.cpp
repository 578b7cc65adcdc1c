/*
 * Builds rigs around one main thing, a prop, a banner or a pointing hand, each with a set of named
 * motions. The small helpers at the top make or extend a Track, and the builders combine them, for
 * instance popIn followed by thenFading for something that comes and goes. Times in a track are
 * fractions of the movement, so one helper serves motions of different lengths. Distances are
 * mostly taken from the size of the picture, which keeps the movements in proportion.
 */
#include "packer/pictures/Recipe.h"
#include "packer/rigs/RigPictures.h"
#include "packer/rigs/RigSettings.h"
#include "packer/rigs/Rigs.h"

namespace kavo::packer {
namespace {

// Springs into view and stays.
Track popIn(double by) {
    // `by` is the moment at which it comes to rest: popIn(0.25) overshoots to 1.18 at 0.1625 and
    // settles at 0.25.
    return {{.scale = 0.2, .alpha = 0, .ease = Ease::Out}, {.t = by * 0.65, .scale = 1.18}, {.t = by}};
}

Track fadeIn(double by) {
    return {{.wide = 0.3, .alpha = 0, .ease = Ease::Out}, {.t = by}};
}

// Goes on from the track's last pose by holding it, then fading.
Track thenFading(Track track, double rise = 0) {
    constexpr double kFadeStart = 0.8;
    Key last = track.back();
    // popIn(0.25) gets a copy of its last pose at 0.8, without which it would start fading at
    // 0.25. A track that already reaches 0.8 goes straight into the fade.
    if (last.t < kFadeStart) {
        last.t = kFadeStart;
        track.push_back(last);
    }
    last.t = 1;
    // Applied after the hold, so the rise happens only during the fade.
    last.y += rise;
    last.alpha = 0;
    track.push_back(last);
    return track;
}

// From rest to the pose and back.
Track thereAndBack(Key pose) {
    // Overwrites any time the caller has set. Equal first and last keys let the result loop.
    pose.t = 0.5;
    return {{}, pose, {.t = 1}};
}

// Loops without a jump only if the picture looks the same after that many degrees: 360 for any
// picture, 30 for the banner's rays.
Track turning(double degrees) {
    return sampled(4, [degrees](double t) { return Key{.angle = degrees * t}; });
}

// A picture wins over an emoji, and an emoji over a caption, which is required when the other two
// are missing. The recipe's own size comes before the size of the picture it names.
PartPicture propPicture(const Value& recipe) {
    if (const Value* picture = recipe.find("picture")) {
        return pieces::fromRecipe(*picture, sizeOf(recipe, sizeOf(readRecipe(*picture), {64, 64})));
    }
    if (recipe.has("emoji")) return pieces::emoji(recipe.at("emoji").text(), sizeOf(recipe, {64, 64}).y);
    return pieces::word(recipe.at("caption").text(), toneOf(recipe), sizeOf(recipe, {200, 40}));
}

}  // namespace

Rig propRig(const Value& recipe) {
    Rig rig{.parts = {{"prop", propPicture(recipe)}}};
    // Read back from the finished picture, since its size may come from the recipe, the picture or
    // a default.
    const double side = rig.parts[0].picture.size.y;
    const Vec to = pointOf(recipe, "to", {0, 100});
    // Every motion moves the same part, so the track always goes under "prop", the name given to
    // the part above.
    const auto add = [&rig](Motion motion, Track track) {
        rig.motions.emplace_back(std::move(motion)).tracks["prop"] = std::move(track);
    };
    add(looping("idle", 40), thereAndBack({.y = side / 12}));
    add(once("open", 16),
        {{}, {.t = 0.25, .wide = 1.15, .tall = 0.8}, {.t = 0.6, .y = side / 3, .scale = 1.25}, {.t = 1, .scale = 1.1}});
    // Starts at scale 1.1, where "open" ends, so the two can follow each other.
    add(once("close", 10), {{.scale = 1.1}, {.t = 0.5, .wide = 1.1, .tall = 0.85}, {.t = 1}});
    add(once("touch", 14), {{}, {.t = 0.3, .scale = 1.25}, {.t = 1, .y = side, .scale = 0.7, .alpha = 0}});
    // A single key is enough to keep the prop visible; with no track it would be hidden.
    add(looping("still", 30), {Key()});
    add(once("appear", 12), popIn(1));
    // Unlike "appear", which leaves the prop in view, this one ends with nothing to see.
    add(once("pop", 36), thenFading(popIn(0.25)));
    add(once("rise", 30), {{.scale = 0.6, .alpha = 0, .ease = Ease::Out},
                           {.t = 0.25, .y = side / 2},
                           {.t = 0.7, .y = side},
                           {.t = 1, .y = side * 1.4, .alpha = 0}});
    add(once("fade", 20), {{.alpha = 0}, {.t = 0.3}, {.t = 1, .alpha = 0}});
    add(looping("pulse", 30), thereAndBack({.scale = 1.12}));
    add(looping("blink", 30), thereAndBack({.alpha = 0.4}));
    add(looping("spin", 60), turning(-360));
    // Narrows to no width halfway and widens again, so the same picture shows before and after the
    // turn.
    add(once("flip", 20), thereAndBack({.wide = 0, .tall = 1.1}));
    add(once("strike", 16), {{},
                             {.t = 0.45, .x = side / 4, .y = side / 4, .angle = -40, .ease = Ease::In},
                             {.t = 0.6, .x = -side / 4, .y = -side / 6, .angle = 55},
                             {.t = 1}});
    add(once("shake", 16), {{},
                            {.t = 0.2, .angle = 12},
                            {.t = 0.4, .angle = -12},
                            {.t = 0.6, .angle = 8},
                            {.t = 0.8, .angle = -5},
                            {.t = 1}});
    // The flight ends exactly when the fade begins, so the prop fades at its target without a
    // pause.
    add(once("fly", 20), thenFading({{}, {.t = 0.8, .x = to.x, .y = to.y}}));
    return rig;
}

// Parts are added from back to front, as their order becomes the z order. "show" and "slide" come
// and go by themselves, while "enter" leaves the banner standing for "idle" to carry on.
Rig bannerRig(const Value& recipe) {
    const Vec size = sizeOf(recipe, {340, 64});
    const std::string tone = toneOf(recipe);
    Rig rig;
    rig.addFleeting("rays", pieces::rays(tone, size.y * 3.6));
    rig.addFleeting("band", pieces::band(tone, {size.x * 1.3, size.y * 1.15}));
    rig.addFleeting("word", pieces::word(recipe.at("caption").text(), tone, {size.x, size.y * 0.8}));
    if (recipe.has("emoji")) {
        rig.addFleeting("emblem", pieces::emoji(recipe.at("emoji").text(), size.y * 1.1), {0, size.y});
    }

    // Its first key also opens "enter", which stops at -30 degrees. To the eye that equals 0,
    // where the turn of "idle" begins.
    const Track raysIn{{.scale = 0.3, .alpha = 0, .ease = Ease::Out},
                       {.t = 0.25, .angle = -20, .ease = Ease::Linear},
                       {.t = 0.8, .angle = -45, .ease = Ease::Linear},
                       {.t = 1, .angle = -55, .alpha = 0}};
    // Rushes in from the left, drifts slowly from -8 to 8 so that it can be read, then rushes out
    // to the right.
    const Track sweep{{.x = -size.x, .alpha = 0, .ease = Ease::Out},
                      {.t = 0.2, .x = -8, .ease = Ease::Linear},
                      {.t = 0.8, .x = 8, .ease = Ease::In},
                      {.t = 1, .x = size.x, .alpha = 0}};
    // The rays repeat every 30 degrees.
    rig.motions = {
        once("show", 42,
             {{"rays", raysIn},
              {"band", thenFading(fadeIn(0.18))},
              {"word", thenFading(popIn(0.25), 14)},
              {"emblem", thenFading(popIn(0.35), 14)}}),
        once("enter", 18,
             {{"rays", {raysIn.front(), {.t = 1, .angle = -30}}},
              {"band", fadeIn(0.5)},
              {"word", popIn(0.7)},
              {"emblem", popIn(1)}}),
        looping("idle", 50,
                {{"rays", turning(-30)},
                 {"band", {Key()}},
                 {"word", thereAndBack({.scale = 1.04})},
                 {"emblem", thereAndBack({.y = 4})}}),
        once("slide", 42, {{"band", thenFading(fadeIn(0.15))}, {"word", sweep}, {"emblem", sweep}}),
    };

    // Places as fractions of the banner's size, measured from its centre.
    constexpr Vec kStars[] = {{-0.42, 0.5}, {0.36, 0.62}, {-0.24, -0.6}, {0.45, -0.42}};
    // Peaks fall at 0.3, 0.43, 0.56 and 0.69, so the stars light up one after another. A peak must
    // stay between 0.2 and 0.8 to keep its keys within the movement, which limits how many stars
    // fit.
    for (double peak = 0.3; const Vec place : kStars) {
        const std::string name = "star" + std::to_string(rig.parts.size());
        rig.addFleeting(name, pieces::star(tone, size.y * 0.6), {place.x * size.x, place.y * size.y});
        const Track twinkle{{.scale = 0},
                            {.t = peak - 0.2, .scale = 0},
                            {.t = peak, .angle = 25},
                            {.t = peak + 0.2, .angle = 50, .scale = 0}};
        // Needs the motions to be filled in already. A star has scale 0 at both ends, so the track
        // suits the looping motion as well.
        for (Motion& motion : rig.motions) motion.tracks[name] = twinkle;
        peak += 0.13;
    }
    return rig;
}

Rig pointerRig(const Value& recipe) {
    const double side = sizeOf(recipe, {64, 64}).y;
    const Vec to = pointOf(recipe, "to", {120, 0});
    Rig rig;
    rig.addFleeting("ripple", pieces::ring(toneOf(recipe), {side, side}));
    // Scaling and tilting happen around the pivot, so the pressing hand keeps that point on the
    // centre of the ripple.
    rig.parts.push_back({"hand", pieces::emoji(recipe.text("emoji", "👆"), side).pivotedAt(0.42, 0.06)});

    // The hand between presses: for a side of 64 it is 8 to the right, 12.8 down and tilted by 12
    // degrees.
    const Key lifted{.x = side / 8, .y = -side / 5, .angle = 12, .scale = 1.05};
    const auto liftedAt = [&](double t, Vec place, double alpha) {
        // Filled in by position, so it depends on the order of the fields in Key; the two ones are
        // `wide` and `tall`.
        return Key{t, place.x + lifted.x, place.y + lifted.y, lifted.angle, lifted.scale, 1, 1, alpha};
    };
    // Stays invisible until just before `from`, then appears at once and spreads. Callers pass the
    // moment at which the hand comes down, 0.35 for "tap" and 0.2 for "drag". In "drag" the hand
    // is transparent at both ends, which hides its jump back from the target.
    const auto ripple = [](double from, double until) {
        return Track{{.scale = 0.2, .alpha = 0},
                     {.t = from - 0.01, .scale = 0.2, .alpha = 0},
                     {.t = from, .scale = 0.2, .ease = Ease::Out},
                     {.t = until, .scale = 1.2, .alpha = 0}};
    };
    rig.motions = {
        looping("tap", 26,
                {{"hand", {lifted, {.t = 0.35, .scale = 0.92}, liftedAt(1, {}, 1)}}, {"ripple", ripple(0.35, 1)}}),
        looping("drag", 45,
                {{"hand",
                  {liftedAt(0, {}, 0),
                   {.t = 0.2, .scale = 0.92},
                   {.t = 0.8, .x = to.x, .y = to.y, .scale = 0.92},
                   liftedAt(1, to, 0)}},
                 {"ripple", ripple(0.2, 0.55)}}),
    };
    return rig;
}

}  // namespace kavo::packer
