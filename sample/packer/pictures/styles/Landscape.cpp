/*
 * Paints a full view, from sky to foreground, for one recipe. The constructor splits the box at
 * the horizon into sky and ground and derives a unit of length, and paint() then lays the parts
 * over each other from back to front. The parts share one Land, so their order also settles which
 * random numbers each of them receives. Landmarks and litter are gathered in an image of their own
 * and laid on near the end, before the vignette.
 */
#include <cmath>

#include "packer/pictures/Symbols.h"
#include "packer/pictures/styles/Land.h"

namespace kavo::packer {
namespace {

class Landscape {
public:
    // Members are set up in the order of their declaration, and that order matters: m_mood needs
    // m_land, m_sky needs m_box, and m_ground needs both boxes. m_ground starts at x 0 and y
    // m_sky.h, so the box is taken to begin at the origin. The unit follows the area: 1240 by 310
    // gives the square root of 384400, which is 620, and so a unit of 1.
    Landscape(Canvas& canvas, const Motif& motif)
        : m_canvas(canvas),
          m_land(motif),
          m_mood(m_land.mood()),
          m_box(motif.box),
          m_sky(m_box.portion(0, 0, 1, motif.recipe.number("horizon", 0.5))),
          m_ground{0, m_sky.h, m_box.w, m_box.h - m_sky.h},
          m_haze(Hue::hex(m_mood.horizon)),
          m_unit(std::sqrt(m_box.w * m_box.h) / 620) {}

    void paint() {
        paintSky();
        paintRange(0.5, 0.55);
        paintRange(0.3, 0.2);
        // The 1.0 avoids whole-number division, so nearness takes the values 0, 1/3, 2/3 and 1.
        for (int hill = 0; hill < kHills; ++hill) paintHill(1.0 * hill / (kHills - 1));
        scatter();
        drawVignette(m_canvas, m_box, 0.6);
    }

private:
    // Must stay at 2 or more, because paint() divides by one less than this.
    static constexpr int kHills = 4;

    void paintSky() {
        const Hue zenith = Hue::hex(m_mood.zenith), sun = Hue::hex(m_mood.sun);
        m_canvas.rectangle(m_box).fill(Paint::down(m_sky, {zenith, zenith.mix(m_haze, 0.4), m_haze}));
        // Stars fade towards the horizon: one halfway down the sky has an alpha of 0.5. Moods that
        // are not starry take no random numbers here.
        for (int star = 0; m_mood.starry && star < 90 * m_unit; ++star) {
            const Spot at = m_land.anywhereIn(m_sky);
            m_canvas.ellipse(Box::around(at.x, at.y, m_land.between(0.5, 1.5))).fill(sun.alpha(1 - at.y / m_sky.h));
        }
        const Spot at = m_land.anywhereIn(m_sky.portion(0.2, 0.3, 0.6, 0.15));
        m_canvas.glow(Box::around(at.x, at.y, 190 * m_unit), sun.alpha(0.5));
        m_canvas.ellipse(Box::around(at.x, at.y, 30 * m_unit)).halo(sun.alpha(0.7), 9 * m_unit).fill(sun);
        for (int cloud = 0; cloud < 6; ++cloud) paintCloud(m_land.anywhereIn(m_sky.portion(0, 0.12, 1, 0.55)));
    }

    void paintCloud(Spot at) {
        const Hue vapour = m_mood.starry ? m_haze.alpha(0.25) : kLight.alpha(0.5);
        for (int puff = 0; puff < 7; ++puff) {
            // The negative inset widens the box sideways, so with a unit of 1 the puffs spread
            // over 106 by 16 pixels and form a flat bank.
            const Spot middle = m_land.anywhereIn(Box::around(at.x, at.y, 8 * m_unit).inset(-45 * m_unit, 0));
            m_canvas.glow(Box::around(middle.x, middle.y, 17 * m_unit).inset(-32 * m_unit, 0), vapour);
        }
    }

    // Peaks that reach `height` of the sky, each with a lit flank.
    void paintRange(double height, double haze) {
        const Hue rock = Hue::hex(m_mood.mountains).mix(m_haze, haze);
        // The feet lie 30 units below the horizon, where the hills cover them. The rise adds the
        // same 30 back: with a sky of 300, a unit of 1, a height of 0.5 and a draw of 1, it is 180
        // from a foot at 330, so the tip is at 150, half the sky.
        const double foot = m_sky.h + 30 * m_unit;
        for (double x = m_land.between(-60, 0) * m_unit; x < m_box.w + 60 * m_unit;
             x += m_land.between(70, 130) * m_unit) {
            const double rise = m_sky.h * height * m_land.between(0.6, 1) + 30 * m_unit;
            drawPeak(m_canvas, m_land, {x - rise, foot - rise, 2 * rise, rise}, rock);
        }
    }

    // `nearness` runs from 0 at the horizon to 1 in front.
    void paintHill(double nearness) {
        const Hue soil = Hue::hex(m_mood.farGround).mix(Hue::hex(m_mood.nearGround), nearness * 0.75);
        // The power crowds the far hills together as perspective does: the four levels lie at
        // about 0, 10, 31 and 60 percent of the ground's height.
        const double level = m_ground.y + m_ground.h * 0.6 * std::pow(nearness, 1.6), phase = m_land.between(0, 6);
        const auto crest = [&](double x) {
            return level + m_unit * (10 + 10 * nearness) * std::sin(x / (m_unit * (70 + 60 * nearness)) + phase);
        };
        // Holds for the two farthest hills. The pines come before the slope is filled, so that it
        // covers their feet, which stand 5 units below the crest.
        if (m_mood.wooded && nearness < 0.5) {
            for (double x = 0; x < m_box.w; x += m_land.between(5, 20 + 90 * nearness) * m_unit) {
                const Hue needles = Hue::hex(m_mood.nearGround).darker(0.3).mix(m_haze, 0.3 - 0.7 * nearness);
                drawPine(m_canvas, {x, crest(x) + 5 * m_unit}, m_land.between(24, 42) * m_unit * (1 + nearness),
                         needles);
            }
        }
        // The two lower corners come first and the crest then runs from left to right, which
        // closes the shape without crossing itself. The 8 pixels of overhang keep the outline's
        // stroke out of view at the sides and the bottom.
        std::vector<Spot> outline{{m_box.w + 8, m_box.h + 8}, {-8, m_box.h + 8}};
        for (double x = -8; x < m_box.w + 16; x += 8) outline.push_back({x, crest(x)});
        const Box slope{0, level - 20 * m_unit, m_box.w, m_ground.h * (0.25 + 0.25 * nearness)};
        m_canvas.polygon(outline)
            .fill(Paint::down(slope,
                              {soil.mix(m_haze, 0.22 - 0.12 * nearness), soil.mix(Hue::hex(m_mood.nearGround), 0.5)}))
            .stroke(m_haze.alpha(0.2), 1.5);
    }

    // Landmarks keep to the sides, so that the middle is free for whatever stands before the backdrop.
    void scatter() {
        // A separate image lets dim() darken the emoji and their shadows without touching the
        // hills already painted.
        Image things(static_cast<int>(m_box.w), static_cast<int>(m_box.h));
        Canvas canvas(things);
        for (int item = 0; item < 16; ++item) {
            const Spot at = m_land.anywhereIn(m_ground.portion(0, 0.25, 1, 0.75));
            drawEmoji(canvas, Box::around(at.x, at.y, m_unit * (5 + 9 * (at.y - m_ground.y) / m_ground.h)),
                      m_land.anyLitter());
        }
        // Even items stand on the right and odd ones on the left. Depth grows from 0.16 to 0.66
        // and the radius with it, from about 27 to 55 units, so nearer landmarks are larger and
        // overlap those behind.
        for (int item = 0; item < 6; ++item) {
            const double depth = 0.16 + 0.1 * item, radius = m_unit * (18 + 56 * depth),
                         aside = m_land.between(0.01, 0.15);
            const Spot foot{m_box.w * (item % 2 ? aside : 1 - aside), m_ground.y + m_ground.h * depth};
            canvas.glow(Box::around(foot.x, foot.y - radius * 0.1, radius).inset(0, radius * 0.72), kShadow.alpha(0.6));
            drawEmoji(canvas, Box::around(foot.x, foot.y - radius, radius), m_land.anyLandmark());
        }
        things.dim(m_mood.starry ? 0.45 : 0.12);
        m_canvas.picture(things, m_box);
    }

    Canvas& m_canvas;
    Land m_land;
    const Mood& m_mood;
    Box m_box;
    Box m_sky;
    Box m_ground;
    Hue m_haze;
    // 1 for a picture of the screen's size.
    double m_unit;
};

}  // namespace

void paintLandscape(Canvas& canvas, const Motif& motif) {
    Landscape(canvas, motif).paint();
}

}  // namespace kavo::packer
