/*
 * Turns a recipe's mood name and seed into colours, emoji and repeatable random numbers, and draws
 * a few shapes for the backdrops. A Land looks up its mood in a fixed table and then serves
 * numbers, spots and emoji from one generator. Each request therefore shifts what later ones get,
 * and adding or reordering a draw changes the rest of the picture. drawPeak takes numbers from
 * that generator, while drawPine and drawVignette do not.
 */
#include "packer/pictures/styles/Land.h"

#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

// An emoji listed twice is picked twice as often: the meadow's landmarks give 🌳 in about two draws
// of three.
constexpr Mood kMoods[] = {
    {"meadow", 0x2c66c4, 0xc8ecf4, 0xfff6c8, 0x5c7cb8, 0x8cc858, 0x2c7434, false, true, "🌳,🌳,🌲", "🌼,🌿,🌷,🌱"},
    {"forest", 0x0f3a4c, 0xa4dcb0, 0xf0ffc8, 0x2c6c6c, 0x3c8c4c, 0x123c28, false, true, "🌲,🌲,🌳", "🍄,🌿,🌿,🍂"},
    {"desert", 0x3c6cb8, 0xffdca4, 0xfff8d8, 0xb8704c, 0xecbc6c, 0xa8642c, false, false, "🌵,🌴,🪨",
     "🪨,🦴,🌾"},
    {"snow", 0x34549c, 0xdcecfc, 0xffffff, 0x7490c8, 0xe4f0fc, 0x84a4d4, false, true, "🌲", "❄️,🪨,❄️"},
    {"volcano", 0x1c0818, 0xf0642c, 0xffc060, 0x40141c, 0x6c2c24, 0x200c14, true, false, "🪨,🔥,🪨",
     "🔥,🪨,🦴"},
    {"night", 0x080a28, 0x4c4ca0, 0xf0f0ff, 0x20245c, 0x284868, 0x0c1830, true, true, "🌲", "✨,🍄,🌿"},
    {"dusk", 0x24185c, 0xffa468, 0xffecb0, 0x5c3474, 0x64506c, 0x20183c, true, true, "🌲,🌳", "🌾,🌿"},
    {"swamp", 0x1c1430, 0x84946c, 0xdcf0a8, 0x38384c, 0x4c6444, 0x18281c, false, true, "🪦,🌲,🍄",
     "🍄,🌿,🦴"},
    {"coast", 0x1c78d4, 0xd4f8fc, 0xffffe0, 0x4c94bc, 0xf4e0a4, 0xc09c5c, false, false, "🌴", "🐚,🦀,🪨"},
    {"cave", 0x0c081c, 0x48307c, 0x9c7cf0, 0x241844, 0x443864, 0x141024, true, false, "🪨,💎,🪨",
     "💎,🪨,🦴"},
};

// The result refers to the static table, so a Land may keep it as a reference. No return follows
// the loop, so the call to fail must not come back.
const Mood& moodOf(const Value& recipe) {
    const std::string name = recipe.text("mood", "meadow");
    for (const Mood& mood : kMoods) {
        if (mood.name == name) return mood;
    }
    recipe.fail("there is no mood \"" + name + '"');
}

}  // namespace

// The mood is declared first in the class because the other members read it here. Adding its
// zenith to the seed gives moods different random sequences under the same seed.
Land::Land(const Motif& motif)
    : m_mood(moodOf(motif.recipe)),
      m_landmarks(split(motif.emoji.empty() ? m_mood.landmarks : motif.emoji, ',')),
      m_litter(split(m_mood.litter, ',')),
      m_random(m_mood.zenith + motif.recipe.integer("seed", 0)) {}

// Both ends can occur: a draw of 0 gives low and the generator's largest value gives high.
double Land::between(double low, double high) {
    return low + (high - low) * static_cast<double>(m_random()) / std::mt19937::max();
}

Spot Land::anywhereIn(const Box& box) {
    return {between(box.x, box.right()), between(box.y, box.bottom())};
}

void drawPeak(Canvas& canvas, Land& land, const Box& peak, Hue rock) {
    const Hue haze = Hue::hex(land.mood().horizon);
    const auto on = [&](double across, double down) {
        return Spot{peak.x + peak.w * (across + land.between(-0.025, 0.025)), peak.y + peak.h * down};
    };
    // These four spots are drawn once and used in both polygons, since calling on() again would
    // jitter them anew and part the lit flank from the mountain's left edge.
    const Spot top = on(0.5, 0), shoulder = on(0.38, 0.22), hip = on(0.28, 0.5), base = on(0, 1);
    canvas.polygon({base, hip, shoulder, top, on(0.63, 0.28), on(0.74, 0.44), on(1, 1)})
        .fill(Paint::down(peak, {rock, rock, rock.mix(haze, 0.55)}));
    canvas.polygon({base, hip, shoulder, top, on(0.47, 0.25), on(0.53, 0.45), on(0.42, 1)})
        .fill(Paint::down(peak, {haze.alpha(0.5), haze.alpha(0.15), haze.alpha(0)}));
}

// The three tiers add up to the full height. For a height of 100 their bases lie 0, 24 and 48
// above the foot, and the last tip is 52 higher, at 100.
void drawPine(Canvas& canvas, Spot foot, double height, Hue hue) {
    for (int tier = 0; tier < 3; ++tier) {
        const double base = foot.y - height * 0.24 * tier, half = height * (0.3 - 0.06 * tier);
        canvas.polygon({{foot.x - half, base}, {foot.x, base - height * 0.52}, {foot.x + half, base}}).fill(hue);
    }
}

void drawVignette(Canvas& canvas, const Box& box, double strength) {
    canvas.rectangle(box).fill(
        Paint::outward(box.inset(-box.w / 4, -box.h / 4),
                       {kShadow.alpha(0), kShadow.alpha(0), kShadow.alpha(strength / 3), kShadow.alpha(strength)}));
}

}  // namespace kavo::packer
