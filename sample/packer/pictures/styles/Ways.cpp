/*
 * Paints marks that lead the eye along a way: a route over cells, a dotted pointer, a beam of
 * light and a curved footpath. Route and footpath read their course from the recipe's "steps", as
 * letters in one and as coordinates in the other, and reject a malformed one through the recipe's
 * value. The pointer and the beam depend only on the box and the tone. Outlines are stroked before
 * the fills that cover their inner half, so the order of the drawing calls matters.
 */
#include <cmath>

#include "packer/pictures/styles/Styles.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

// The head of an arrow that points to the right.
void drawArrowhead(Canvas& canvas, Spot tip, double size, const Tone& tone) {
    // The head is as long as the size and 1.44 times as high. Of the 3 wide outline, the fill
    // leaves the outer 1.5 visible.
    const double back = tip.x - size;
    canvas.polygon({tip, {back, tip.y - size * 0.72}, {back, tip.y + size * 0.72}})
        .stroke(tone.dark.darker(0.7), 3)
        .fill(Paint::down(Box::around(tip.x, tip.y, size * 0.7), {tone.light, tone.base}));
}

// The centres of the start cell and of each step's cell, with the whole route in the middle of the box.
std::vector<Spot> routeCells(const Motif& motif, double pitch) {
    const Value& steps = motif.recipe.at("steps");
    std::vector<Spot> cells{{0, 0}};
    for (const char step : steps.text()) {
        if (step != 'R' && step != 'U' && step != 'D') steps.fail("a step is R, U or D");
        const Spot from = cells.back();
        // With a pitch of 20, "RRU" gives (0,0), (20,0), (40,0) and (40,-20), since y grows
        // downwards. The shift below is then the box's middle less 20 in x and plus 10 in y.
        cells.push_back({from.x + (step == 'R') * pitch, from.y + ((step == 'D') - (step == 'U')) * pitch});
    }
    // Only y needs a search for its extremes: no step leads left, so the last cell is also the
    // rightmost.
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &Spot::y);
    const Spot shift{motif.box.midX() - cells.back().x / 2, motif.box.midY() - (top.y + bottom.y) / 2};
    for (Spot& cell : cells) cell = {cell.x + shift.x, cell.y + shift.y};
    return cells;
}

void route(Canvas& canvas, const Motif& motif) {
    const Tone& tone = motif.tone;
    // One column for the start and one for each R. The height is divided by three rows, so "RRU"
    // in a box of 90 by 90 gets cells of 30.
    const double across = 1.0 + static_cast<double>(std::ranges::count(motif.recipe.at("steps").text(), 'R'));
    const double pitch = std::min(motif.box.w / across, motif.box.h / 3);
    const std::vector<Spot> cells = routeCells(motif, pitch);
    for (const Spot& cell : cells) {
        const Box tile = Box::around(cell.x, cell.y, pitch / 2 - 1);
        canvas.rounded(tile, 3).fill(kShadow.alpha(0.45)).stroke(kLight.alpha(0.55), 1);
    }
    const Box start = Box::around(cells.front().x, cells.front().y, pitch * 0.24);
    // The wide dark line goes first, then the arrowhead, then the lighter line. That last one
    // covers the head's outline where the two meet, so they look like one arrow.
    canvas.line(cells).stroke(tone.dark.darker(0.7), pitch * 0.24 + 3);
    drawArrowhead(canvas, {cells.back().x + pitch * 0.36, cells.back().y}, pitch * 0.56, tone);
    canvas.line(cells).stroke(tone.base.mix(tone.light, 0.5), pitch * 0.24);
    canvas.ellipse(start).stroke(tone.dark.darker(0.7), 3).fill(kLight);
}

void pointer(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(2);
    const double head = body.h * 0.62;
    const double dot = body.h / 8;
    // Dots are set from the head backwards until the next would stick out on the left. A body 40
    // high has dots of radius 5, the first 35.8 from the right end and the rest 17 apart.
    for (double x = body.right() - head - 2.2 * dot; x >= body.x + dot; x -= 3.4 * dot) {
        canvas.ellipse(Box::around(x, body.midY(), dot)).stroke(motif.tone.dark.darker(0.7), 2).fill(motif.tone.light);
    }
    drawArrowhead(canvas, {body.right(), body.midY()}, head, motif.tone);
}

void beam(Canvas& canvas, const Motif& motif) {
    const Tone& tone = motif.tone;
    const Hue edge = tone.base.alpha(0);
    const Hue glow = tone.base.alpha(0.45);
    canvas.rounded(motif.box, motif.box.h / 2)
        .fill(Paint::down(motif.box, {edge, glow, tone.base, kLight, tone.base, glow, edge}));
}

std::vector<Spot> waypoints(const Value& steps) {
    std::vector<Spot> spots;
    for (const std::string& step : split(steps.text(), '/')) {
        const std::vector<std::string> pair = split(step, ',');
        if (pair.size() != 2) steps.fail("a waypoint is x,y");
        // Wraps each number in a value with the kind and place of the steps, so that it is parsed
        // by the same rules as other numbers of the recipe.
        const auto number = [&](const std::string& text) { return Value(steps.kind(), steps.where(), text).number(); };
        spots.push_back({number(pair[0]), number(pair[1])});
    }
    return spots;
}

// A dotted curve through the waypoints.
void footpath(Canvas& canvas, const Motif& motif) {
    constexpr double kDots[] = {0.1, 13};
    constexpr double kSlack = 0.22;
    const std::vector<Spot> spots = waypoints(motif.recipe.at("steps"));
    // The direction at a waypoint runs from its predecessor to its successor: neighbours at (0,0)
    // and (100,50) give (22,11). The curve arrives and leaves along this same vector, so it has no
    // kink. The first and last waypoints stand in for their own missing neighbour.
    const auto bearing = [&spots](std::size_t at) {
        const Spot from = spots[at == 0 ? 0 : at - 1], to = spots[std::min(at + 1, spots.size() - 1)];
        return Spot{(to.x - from.x) * kSlack, (to.y - from.y) * kSlack};
    };
    cairo_t* const context = canvas.context();
    cairo_move_to(context, spots.front().x, spots.front().y);
    for (std::size_t at = 1; at < spots.size(); ++at) {
        const Spot from = spots[at - 1], to = spots[at], out = bearing(at - 1), in = bearing(at);
        cairo_curve_to(context, from.x + out.x, from.y + out.y, to.x - in.x, to.y - in.y, to.x, to.y);
    }
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    // A dash of 0.1 with round caps becomes a dot as wide as the stroke. Both strokes use the same
    // dashes, so each light dot of 6 sits on a dark one of 9.
    cairo_set_dash(context, kDots, std::size(kDots), 0);
    canvas.stroke(kShadow.alpha(0.45), 9).stroke(motif.tone.light, 6);
}

constexpr Style kStyles[] = {
    {"route", route, "gold"},
    {"pointer", pointer, "gold"},
    {"beam", beam, "gold"},
    {"footpath", footpath, "parchment"},
};

}  // namespace

Styles wayStyles() {
    return kStyles;
}

}  // namespace kavo::packer
