/*
 * Moves mushrooms through growing, ripe and picked, and shows each phase with effects that `build`
 * creates once per spot. `plant` refills the list of mushrooms, `update` advances them, and `pick`
 * starts the flight that ends with their removal. The effects outlast the mushrooms and are
 * reused, so `build` must come before everything else, and a new planting first resets them all.
 */
#include "world/mushroom/MushroomField.h"

#include "armature/CEffect.h"
#include "base/Random.h"
#include "ui/ILayer.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr Size kSpotSize{87, 95};
// The top-left corners of the spots' buttons. The figures stand lower by the offset.
// clang-format off
constexpr Point g_fMrPos_s[kMushroomSpots] = {
    {371, 202}, {266, 214}, {193, 223}, {88, 235},  {324, 237}, {397, 253}, {247, 262},
    {163, 262}, {2, 266},   {286, 278}, {121, 293}, {216, 293}, {362, 297}, {55, 310},
    {0, 329},   {183, 334}, {266, 336}, {343, 338}, {106, 345}, {34, 368},
};
// clang-format on
constexpr Point g_fMrYOffset{0, 17};

CEffect* addFigure(ILayer& screen, std::string_view name, Point at, int z) {
    CEffect* figure = screen.addEffect(name, {.at = at, .z = z});
    figure->play("idle_1", CAnim::kAsAuthored);
    return figure;
}

// Timers start at 0, so the first call with a positive `dt` already shakes the figure. Each later
// pause is random, which keeps the mushrooms from moving in step.
void shakeWhenDue(CEffect& figure, float& timer, float dt) {
    timer -= dt;
    if (timer > 0) return;
    timer += static_cast<float>(rng::below(10));
    figure.play("idle_2", CAnim::kOnce);
    playSound("btnwav/mushroom_shake.wav");
}

}  // namespace

void MushroomField::build(ILayer& screen, const Destinations& destinations,
                          const std::function<void(std::size_t)>& onTapped) {
    m_destinations = destinations;
    for (int i = 0; i < std::ssize(m_spots); ++i) {
        Spot& spot = m_spots[i];
        const Point buttonAt = GetScreenPos(Rect(g_fMrPos_s[i], kSpotSize));
        spot.center = buttonAt - g_fMrYOffset;
        for (std::size_t kind = 0; kind < kMushroomKinds; ++kind) {
            // The table of spots runs from top to bottom, so the rising z draws a lower mushroom
            // over those behind it.
            spot.figures[kind] = addFigure(screen, kMushroomFigures[kind], spot.center, i + 2);
        }
        spot.sprout = addFigure(screen, "mushroom_xmogu_1", spot.center, i + 2);
        // The callback is captured by value, because the button outlives the reference passed to
        // `build`.
        spot.button = addTouchArea(
            screen.menu(), kSpotSize, {.at = buttonAt, .z = i + 3}, [onTapped, i] { onTapped(i); }, sound::kNone);
        spot.button->setEnabled(false);
    }
}

void MushroomField::mushroomReset() {
    m_mushrooms.clear();
    for (const Spot& spot : m_spots) {
        for (CEffect* figure : spot.figures) {
            // A flight leaves the figure away from its spot, so it is moved back before its next
            // use.
            figure->setPosition(spot.center);
            figure->setVisible(false);
        }
        spot.sprout->setVisible(false);
        spot.button->setEnabled(false);
    }
}

void MushroomField::plant(const std::vector<PlantedMushroom>& planted) {
    mushroomReset();
    for (const auto& [spot, kind, seconds] : planted) m_mushrooms.push_back({spot, kind, static_cast<double>(seconds)});
    // The last mushroom sets the figure for the whole field: kinds 1, 1 and 2 all show kind 2. The
    // flight still follows each mushroom's own kind.
    m_kind = planted.empty() ? 0 : planted.back().kind;
}

// Only the time is cleared. The next `update` sees it in `grow` and swaps sprout for figure as in
// normal ripening.
void MushroomField::ripenAll() {
    for (CMushroom& mushroom : m_mushrooms) mushroom.growthLeft = 0;
}

void MushroomField::pick(std::size_t spot) {
    figureAt(spot).play("touch", CAnim::kAsAuthored);
    // Stops further taps on a mushroom that is already flying off.
    m_spots[spot].button->setEnabled(false);
    playSound("btnwav/get_mushroom.wav");
    for (CMushroom& mushroom : m_mushrooms) mushroom.picked |= mushroom.spot == spot;
}

void MushroomField::update(float dt) {
    for (CMushroom& mushroom : m_mushrooms) {
        // Tested before `ripe`, because a picked mushroom normally keeps that flag as well.
        if (mushroom.picked) {
            fly(mushroom, dt);
        } else if (mushroom.ripe) {
            shakeWhenDue(figureAt(mushroom.spot), mushroom.ripeShakeIn, dt);
        } else {
            grow(mushroom, dt);
        }
    }
    // Removal waits until the loop is over, as erasing inside it would invalidate the iteration.
    std::erase_if(m_mushrooms, [](const CMushroom& mushroom) { return mushroom.flightLeft < 0; });
}

void MushroomField::grow(CMushroom& mushroom, float dt) {
    CEffect& sprout = *m_spots[mushroom.spot].sprout;
    sprout.setVisible(true);
    mushroom.growthLeft -= dt;
    mushroom.ripe = mushroom.growthLeft <= 0;
    // Runs once per mushroom, since `update` no longer calls `grow` after `ripe` is set.
    if (mushroom.ripe) onMushroomCanPick(mushroom.spot);
    shakeWhenDue(sprout, mushroom.growingShakeIn, dt);
}

// It passes its destination after a quarter of a second, and flies on for the rest of that second.
void MushroomField::fly(CMushroom& mushroom, float dt) {
    CEffect& figure = figureAt(mushroom.spot);
    const Point way = m_destinations[mushroom.kind] - g_fMrYOffset - m_spots[mushroom.spot].center;
    // The step is a share of the whole way: with `dt` = 0.05 it is a fifth, so five such frames
    // reach the destination. `flightLeft` falls from 0.25 at a quarter of real time, which makes
    // one second.
    figure.setPosition(figure.getPosition() + way * (4 * dt));
    mushroom.flightLeft -= 0.25f * dt;
    if (mushroom.flightLeft < 0) figure.setVisible(false);
}

void MushroomField::onMushroomCanPick(std::size_t spot) {
    m_spots[spot].button->setEnabled(true);
    m_spots[spot].sprout->setVisible(false);
    figureAt(spot).setVisible(true);
    figureAt(spot).play("idle_2", CAnim::kOnce);
}

}  // namespace kavo
