// A piece of a movie: pictures that come, move and go at given seconds.
#include <algorithm>
#include <cmath>
#include <set>

#include "packer/pictures/Recipe.h"
#include "packer/rigs/RigPictures.h"
#include "packer/rigs/RigSettings.h"
#include "packer/rigs/Rigs.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

// Film length and frame count meet only here: filmRig turns 2.5 seconds into 75 frames.
constexpr int kFramesPerSecond = 30;

// Values by second, with straight lines between them.
using Curve = std::map<double, double>;

// A number, or "SECOND:VALUE SECOND:VALUE ...".
Curve curveOf(const Value& actor, std::string_view setting, double fallback) {
    const Value* source = actor.find(setting);
    if (!source) return {{0, fallback}};
    // Wraps one piece of the text in a Value of its own, which carries the place of the setting it
    // came from.
    const auto number = [source](const std::string& text) {
        return Value(Value::Kind::Text, source->where(), text).number();
    };
    Curve curve;
    for (const std::string& point : words(source->text())) {
        const std::vector<std::string> halves = split(point, ':');
        // A bare number stands at second 0, so "240" makes a constant curve. Points may come in
        // any order, since the map sorts them, and a repeated second keeps its last value.
        curve[halves.size() > 1 ? number(halves.front()) : 0] = number(halves.back());
    }
    // valueAt reads the first point unasked, so an empty curve must not get past here.
    if (curve.empty()) source->fail("expected a number or SECOND:VALUE pairs");
    return curve;
}

// Holds the first value before the first point and the last value after the last one. With 0:10
// and 4:50, second 1 lies a quarter of the way and gives 20.
double valueAt(const Curve& curve, double second) {
    const auto next = curve.lower_bound(second);
    if (next == curve.begin()) return next->second;
    const auto& [from, value] = *std::prev(next);
    return next == curve.end() ? value : std::lerp(value, next->second, (second - from) / (next->first - from));
}

// Merges five curves into one track, with a key wherever one of them bends. Between neighbouring
// keys all five are straight, so linear easing loses nothing: x "0:0 4:100" and alpha "1:0 2:1" in
// a film of 4 seconds give keys at t 0, 0.25, 0.5 and 1, the second with x 25.
Track trackOf(const Value& actor, double seconds) {
    const Curve x = curveOf(actor, "x", 240);
    const Curve y = curveOf(actor, "y", 400);
    const Curve angle = curveOf(actor, "angle", 0);
    const Curve scale = curveOf(actor, "scale", 1);
    const Curve alpha = curveOf(actor, "alpha", 1);

    // The set sorts the moments and drops repeats. Points outside the film are clamped to its
    // ends, where valueAt still reads the curve between its real points.
    std::set<double> moments{0, seconds};
    for (const Curve* curve : {&x, &y, &angle, &scale, &alpha}) {
        for (const auto& [second, value] : *curve) moments.insert(std::clamp(second, 0.0, seconds));
    }
    Track track;
    for (const double second : moments) {
        track.push_back({.t = second / seconds,
                         .x = valueAt(x, second),
                         .y = -valueAt(y, second),
                         .angle = valueAt(angle, second),
                         .scale = valueAt(scale, second),
                         .alpha = valueAt(alpha, second),
                         .ease = Ease::Linear});
    }
    return track;
}

}  // namespace

Rig filmRig(const Value& recipe) {
    const double seconds = recipe.at("seconds").number();
    // This also keeps trackOf from dividing by zero.
    if (seconds < 1) recipe.fail("a film lasts at least a second");
    Rig rig;
    Tracks tracks;
    for (const Value& actor : recipe.at("cast").items()) {
        actor.allowOnly({"picture", "x", "y", "angle", "scale", "alpha"});
        const Value& picture = actor.at("picture");
        // The name ties the part to its track, so both must use the same one.
        const std::string name = "actor" + std::to_string(rig.parts.size());
        rig.addFleeting(name, pieces::fromRecipe(picture, sizeOf(readRecipe(picture), {64, 64})));
        tracks[name] = trackOf(actor, seconds);
    }
    rig.motions = {once("roll", static_cast<int>(std::lround(seconds * kFramesPerSecond)), std::move(tracks))};
    return rig;
}

}  // namespace kavo::packer
