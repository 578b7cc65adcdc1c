/*
 * Paints the plates that other pictures and words lie on. Each painter takes a canvas and a motif,
 * derives its shapes from the motif's box, and layers them from back to front: shadow and fill
 * first, then glow, rim and ornaments, and the motif's content last if it has any. The painters
 * hold no state, so what differs between two pictures comes from the motif alone. A table at the
 * end pairs them with names and default tones, and that table is what the other code gets to see.
 */
#include "packer/pictures/styles/Ornaments.h"
#include "packer/pictures/styles/Styles.h"

namespace kavo::packer {
namespace {

constexpr double kHeadingHeight = 46;

// Grows with the box but stays between 2 and 4: a side of 90 gives 2.5, while sides below 72 get 2
// and sides above 144 get 4.
double rimWidth(const Box& box) {
    return std::clamp(box.side() / 36, 2.0, 4.0);
}

// Corners need room, so they start at a side of 90, where they measure 18, and stop growing at 30,
// which a side of 150 reaches. The negative inset enlarges their box, so they stand 1.5 out over
// the rim.
void drawOrnateRim(Canvas& canvas, const Motif& motif, const Box& body, double radius) {
    drawRim(canvas, body, radius, rimWidth(body), motif.trim);
    if (body.side() >= 90) drawCorners(canvas, body.inset(-1.5), std::min(30.0, body.side() / 5), motif.trim);
}

// The band is 40 high and starts 4 below the top of the body, so the rule lies 44 down. The jewel
// is centred 0.75 lower, in the middle of the rule's 1.5 thickness, and is drawn after it to cover
// the crossing.
void drawHeading(Canvas& canvas, const Motif& motif, const Box& body) {
    const Box band{body.x + 4, body.y + 4, body.w - 8, kHeadingHeight - 6};
    canvas.rectangle(band).fill(Paint::across(band, {kShadow.alpha(0), kShadow.alpha(0.5), kShadow.alpha(0)}));
    drawRule(canvas, {band.x + 12, band.bottom(), band.w - 24, 1.5}, motif.trim.base);
    drawJewel(canvas, Box::around(band.midX(), band.bottom() + 0.75, 4), motif.trim);
    titleLettering(motif, 23).draw(canvas, band.inset(std::min(44.0, band.w / 8), 2));
}

void panel(Canvas& canvas, const Motif& motif) {
    const Tone ground = motif.tone.deep();
    const Box body = motif.box.inset(3);
    const double radius = motif.radius(10);
    canvas.rounded(body, radius)
        .shadow(3)
        .fill(Paint::down(body, {ground.base, ground.base.mix(ground.dark, 0.5), ground.base.mix(ground.dark, 0.8)}))
        .innerGlow(kShadow.alpha(0.65), std::min(16.0, body.side() / 6))
        .inside([&] { canvas.glow(body.portion(-0.1, -0.35, 1.2, 0.8), ground.light.alpha(0.35)); });
    if (body.side() >= 90) canvas.rounded(body.inset(8.5), radius - 5).stroke(motif.trim.base.alpha(0.22), 1);

    // A caption becomes a heading only without a symbol and on a body higher than 101.2, which is
    // 2.2 headings. In the other cases it goes through drawContent below; the two uses of this
    // flag must stay opposites, or the caption is drawn twice or not at all.
    const bool headed = !motif.caption.empty() && !motif.hasSymbol() && body.h > 2.2 * kHeadingHeight;
    if (headed) drawHeading(canvas, motif, body);
    drawOrnateRim(canvas, motif, body, radius);
    if (!headed) motif.drawContent(canvas, body.inset(std::min(14.0, body.side() / 7)), motif.lettering(22));
}

// Fills nothing itself, and takes the colour of rim and corners from the tone instead of the trim.
void frame(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(1.5);
    const double radius = motif.radius(std::min(10.0, body.side() / 7));
    drawRim(canvas, body, radius, std::clamp(body.side() / 18, 2.0, 4.0), motif.tone);
    if (body.side() >= 120) drawCorners(canvas, body, std::min(30.0, body.side() / 6), motif.tone);
}

void highlight(Canvas& canvas, const Motif& motif) {
    // The outline moves inward by the same distance that the halo is given, which leaves the halo
    // its room within the box. A side of 24 gives 3, and from 40 on it is 5.
    const double reach = std::min(5.0, motif.box.side() / 8);
    canvas.rounded(motif.box.inset(reach), motif.radius(9)).halo(motif.tone.base, reach).stroke(motif.tone.light, 2.2);
}

void inset(Canvas& canvas, const Motif& motif) {
    const Tone ground = motif.tone.deep();
    const Box body = motif.box.inset(1);
    canvas.rounded(body, motif.radius(8))
        .fill(ground.dark.darker(0.3).alpha(0.85))
        .innerGlow(kShadow.alpha(0.8), std::min(6.0, body.side() / 4))
        .stroke(Paint::down(body, {ground.light.alpha(0.3), ground.light.alpha(0.75)}), 1.2);
    motif.drawContent(canvas, body.inset(5, std::min(3.0, body.h / 10)), motif.lettering(18, "parchment"));
}

void row(Canvas& canvas, const Motif& motif) {
    const Tone ground = motif.tone.deep();
    const Box body = motif.box.inset(2);
    const double radius = motif.radius(9);
    canvas.rounded(body, radius)
        .shadow(2)
        .fill(Paint::down(body, {ground.base.mix(ground.light, 0.3), ground.base, ground.base.mix(ground.dark, 0.5)}))
        .innerGlow(ground.light.alpha(0.4), 3)
        .stroke(Paint::down(body, {motif.trim.base.mix(ground.light, 0.3), motif.trim.dark.mix(ground.light, 0.3)}),
                1.4);
    // Starts and ends one radius in from the sides, so the line of light does not run out over the
    // rounded corners.
    drawRule(canvas, {body.x + radius, body.y + 2, body.w - 2 * radius, 1}, kLight.alpha(0.22));
    motif.drawContent(canvas, body.inset(10, body.h / 8), motif.lettering(22));
}

// Writes as if with ink: all three shades of the lettering become the dark one, which leaves no
// gradient, and the outline is dropped.
void drawInkedContent(Canvas& canvas, const Motif& motif, const Box& area) {
    Lettering text = motif.lettering(20, "wood");
    text.ink = {text.ink.dark, text.ink.dark, text.ink.dark};
    text.outlineWidth = 0;
    motif.drawContent(canvas, area, text);
}

void parchment(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(3);
    canvas.rounded(body, motif.radius(6))
        .shadow(3)
        .fill(Paint::outward(body.inset(-body.w / 5, -body.h / 5), {motif.tone.light, motif.tone.base}))
        .innerGlow(motif.tone.dark.alpha(0.75), std::min(14.0, body.side() / 5))
        .stroke(motif.tone.dark.darker(0.45), 1.5);
    if (body.side() >= 60) canvas.rounded(body.inset(7.5), 3).stroke(motif.tone.dark.alpha(0.55), 1);
    drawInkedContent(canvas, motif, body.inset(std::min(14.0, body.side() / 7)));
}

void bubble(Canvas& canvas, const Motif& motif) {
    const Tone ground = motif.tone.deep();
    // The tail's height is taken off before the body is inset, so that the tip stays within the
    // box. With a height of 60 the tail is 12, the body ends at 46 and the tip is at 58.
    const double tail = std::min(12.0, motif.box.h / 5);
    const Box body = Box{0, 0, motif.box.w, motif.box.h - tail}.inset(2);
    const double tailX = body.x + body.w * 0.2;
    canvas.rounded(body, motif.radius(12))
        .fill(Paint::down(body, {ground.base, ground.dark}))
        .stroke(motif.trim.base, 2);
    // The line is left open and starts 1 above the body's lower edge. Its fill hides the body's
    // border there and matches the dark end of the body's gradient, and no stroke crosses the
    // joint, so body and tail look like one piece.
    canvas.line({{tailX, body.bottom() - 1}, {tailX, body.bottom() + tail}, {tailX + tail * 1.3, body.bottom() - 1}})
        .fill(ground.dark)
        .stroke(motif.trim.base, 2);
    motif.drawContent(canvas, body.inset(8, body.h / 8), motif.lettering(18));
}

void header(Canvas& canvas, const Motif& motif) {
    const Tone ground = motif.tone.deep();
    // The lowest 6 of the box are kept for the shadow that the bar casts. The band is 4 wider than
    // the bar, which puts its outlined ends beyond the sides.
    const Box body{0, 0, motif.box.w, motif.box.h - 6};
    const Box below{0, body.h, body.w, 6}, band{-2, body.h - 3.5, body.w + 4, 3};
    canvas.rectangle(below).fill(Paint::down(below, {kShadow.alpha(0.6), kShadow.alpha(0)}));
    canvas.rectangle(body).fill(Paint::down(body, {ground.dark, ground.base, ground.base.mix(ground.dark, 0.6)}));
    canvas.rectangle(body).inside([&] { canvas.glow(body.portion(0.1, 0, 0.8, 1.8), ground.light.alpha(0.6)); });
    drawRule(canvas, {0, 3, body.w, 1}, motif.trim.base.alpha(0.4));
    canvas.rectangle(band).stroke(motif.trim.dark.darker(0.6), 1.5).fill(Paint::metal(band, motif.trim));
    // The negative inset stretches this jewel from 10 to 28 wide at the same height; the small red
    // one goes on top of it.
    drawJewel(canvas, Box::around(body.midX(), band.midY(), 5).inset(-9, 0), motif.trim);
    drawJewel(canvas, Box::around(body.midX(), band.midY(), 3.5), tone("red"));
    titleLettering(motif, 28).draw(canvas, body.inset(body.w / 5, 6).moved(0, -1));
}

void banner(Canvas& canvas, const Motif& motif) {
    const Tone& cloth = motif.tone;
    const Box whole = motif.box.inset(2);
    // Tails take at most a seventh of the width each, and the body ends a little higher than they
    // do. A whole of 280 by 50 gives tails of 31, a drop of 8.5 and a body of 218 by 41.5.
    const double tail = std::min(whole.h * 0.62, whole.w / 7), drop = whole.h * 0.17;
    const Box body{whole.x + tail, whole.y, whole.w - 2 * tail, whole.h - drop};
    // One loop draws both tails, as the sign of the inward distance mirrors every x. A tail
    // reaches 1.6 of that distance in, so 0.6 of it lies under the body, which must therefore be
    // painted afterwards. The last point of the polygon cuts the notch.
    for (const auto& [tip, inward] : {std::pair{whole.x, tail}, std::pair{whole.right(), -tail}}) {
        const double top = whole.y + drop * 1.3, fold = tip + 1.6 * inward;
        canvas
            .polygon({{tip, top},
                      {fold, top},
                      {fold, whole.bottom()},
                      {tip, whole.bottom()},
                      {tip + 0.5 * inward, (top + whole.bottom()) / 2}})
            .shadow(2)
            .fill(Paint::down(whole, {cloth.base, cloth.dark}))
            .stroke(motif.trim.base.mix(motif.trim.dark, 0.3), 1.2);
        // The dark triangle between the body's lower edge and the tail looks like the back of the
        // folded cloth.
        canvas.polygon({{tip + inward, body.bottom()}, {fold, body.bottom()}, {fold, whole.bottom()}})
            .fill(cloth.dark.darker(0.6));
    }
    const Hue edge = cloth.base.mix(cloth.dark, 0.7);
    canvas.rounded(body, 3).shadow(2).fill(Paint::across(body, {edge, cloth.base, edge}));
    // Names no shape, so it relies on the rounded body of the line before still being the current
    // one. It adds shading from top to bottom to the shading from side to side.
    canvas.fill(Paint::down(body, {kLight.alpha(0.14), kShadow.alpha(0.12), kShadow.alpha(0.4)}));
    drawRim(canvas, body, 3, 2, motif.trim);
    motif.drawContent(canvas, body.inset(8, 2), titleLettering(motif, body.h * 0.62));
}

void strip(Canvas& canvas, const Motif& motif) {
    const Box& box = motif.box;
    drawRule(canvas, box, motif.tone.deep().base.darker(0.25).alpha(0.92));
    for (const double y : {0.0, box.h - 1}) drawRule(canvas, {0, y, box.w, 1}, motif.trim.base.alpha(0.85));
    motif.drawContent(canvas, box.inset(box.w / 10, 2), motif.lettering(std::min(26.0, box.h * 0.6), "parchment"));
}

void divider(Canvas& canvas, const Motif& motif) {
    const Box& box = motif.box;
    drawRule(canvas, {0, box.midY() - 0.75, box.w, 1.5}, motif.tone.base);
    // Below a height of 8 there is no jewel. At 8 its half size is 3, and from 12 on it stays 5,
    // so it keeps 1 clear of the box's edges until then.
    if (box.h >= 8) drawJewel(canvas, Box::around(box.midX(), box.midY(), std::min(5.0, box.h / 2 - 1)), motif.tone);
}

// Alike all along its length, so that it can be stretched or cut short.
void bar(Canvas& canvas, const Motif& motif) {
    const Tone& tone = motif.tone;
    const Box& box = motif.box;
    // Corners are asked for only when the bar is more than twice as wide as it is high; shorter
    // pieces ask for a radius of 0.
    canvas.rounded(box, motif.radius(box.w > 2 * box.h ? std::min(5.0, box.h / 2) : 0))
        .fill(Paint::down(box, {tone.base, tone.light, tone.base, tone.base, tone.base.mix(tone.dark, 0.6)}));
}

void track(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(0.8);
    const double radius = motif.radius(std::min(7.0, body.h / 2));
    canvas.rounded(body, radius).fill(Paint::down(body, {kShadow, motif.tone.deep().dark}));
    drawRim(canvas, body, radius, body.side() < 14 ? 1 : 1.6, motif.trim);
}

void fill(Canvas& canvas, const Motif& motif) {
    canvas.rounded(motif.box, motif.radius(0)).fill(motif.tone.base);
    motif.drawContent(canvas, motif.box.inset(2), motif.lettering(20));
}

void fade(Canvas& canvas, const Motif& motif) {
    // Both ends use the same hue and differ only in alpha, so the colour does not shift on the
    // way.
    canvas.rectangle(motif.box).fill(Paint::down(motif.box, {motif.tone.base.alpha(0), motif.tone.base}));
}

// The names are what recipes write, so renaming one breaks the recipes that use it. "blank" is a
// valid style that paints nothing.
constexpr Style kStyles[] = {
    {"panel", panel, "navy"},
    {"frame", frame, "gold"},
    {"highlight", highlight, "gold"},
    {"inset", inset, "navy"},
    {"row", row, "navy"},
    {"parchment", parchment, "parchment"},
    {"bubble", bubble, "navy"},
    {"header", header, "plum"},
    {"banner", banner, "red"},
    {"strip", strip, "plum"},
    {"divider", divider, "gold"},
    {"bar", bar, "green"},
    {"track", track, "navy"},
    {"fill", fill, "black"},
    {"fade", fade, "black"},
    {"blank", [](Canvas&, const Motif&) {}, "black"},
};

}  // namespace

Styles surfaceStyles() {
    // The span only points at the table, which lives as long as the program, so callers may keep
    // it.
    return kStyles;
}

}  // namespace kavo::packer
