/*
 * Paints the controls: buttons, medallions, tabs, check boxes and badges. Most are a glossy face
 * within a metal rim, with the symbol and caption of the motif on top. The close and back buttons
 * only adjust a copy of the motif and hand it to another style. Sizes follow from the box and are
 * clamped, so that rims and captions stay readable on small pictures.
 */
#include "packer/pictures/Symbols.h"
#include "packer/pictures/styles/Ornaments.h"
#include "packer/pictures/styles/Styles.h"

namespace kavo::packer {
namespace {

// Gives the area within the rim.
Box drawKey(Canvas& canvas, const Motif& motif, const Box& box, double radius) {
    // The inset leaves room for the shadow around the key.
    const Box body = box.inset(std::min(2.0, box.side() / 16));
    const double rim = std::clamp(body.side() / 17, 1.5, 3.5);
    canvas.rounded(body.moved(0, 0.7), radius).shadow(1.6);
    // The gloss has its radius reduced by the rim's width, which keeps its corners parallel to the
    // outer ones. The rim is drawn last, over the edge of the gloss.
    drawGloss(canvas, body.inset(rim), radius - rim, motif.tone);
    drawRim(canvas, body, radius, rim, motif.trim);
    return body.inset(rim);
}

void button(Canvas& canvas, const Motif& motif) {
    // For a box of 120x48 the key is inset by 2 and its rim is about 2.6 wide, so the face is some
    // 38.8 high and the caption gets size 21.7.
    const Box face = drawKey(canvas, motif, motif.box, motif.radius(std::min(12.0, motif.box.side() / 4)));
    motif.drawContent(canvas, face.inset(std::min(5.0, face.w / 16), motif.hasSymbol() ? face.h / 12 : 0),
                      motif.lettering(std::clamp(face.h * 0.56, 15.0, 26.0)));
}

// A medallion; a caption that comes with a symbol lies across its foot.
void medallion(Canvas& canvas, const Motif& motif) {
    const Box& box = motif.box;
    // The height of the caption's strip, or 0 unless there are both a symbol and a caption. The
    // disc gives up only half of it, so the two overlap: at 100x100 the line is 26, the disc is 87
    // high and the caption starts at 74.
    const double line = motif.hasSymbol() && !motif.caption.empty() ? std::clamp(box.h * 0.3, 16.0, 26.0) : 0;
    const Box disc = Box{0, 0, box.w, box.h - line * 0.5}.square();
    const Box face = drawKey(canvas, motif, disc, disc.w / 2);
    motif.drawSymbol(canvas, face.inset(face.w * 0.13));
    if (line > 0) {
        motif.lettering(line * 0.72, "parchment").draw(canvas, {0, box.h - line, box.w, line});
    } else {
        motif.lettering(face.h * 0.6).draw(canvas, face.inset(face.w * 0.08));
    }
}

void closeButton(Canvas& canvas, const Motif& motif) {
    // The motif is shared and constant, so the change goes into a copy, which still refers to the
    // same recipe.
    Motif cross = motif;
    cross.shape = "cross";
    medallion(canvas, cross);
}

void backButton(Canvas& canvas, const Motif& motif) {
    Motif arrow = motif;
    arrow.shape = "left";
    // Only a clearly wide button has room for the word: 100x50 gets it, 90x50 does not.
    if (arrow.caption.empty() && motif.box.w > 1.9 * motif.box.h) arrow.caption = "Back";
    button(canvas, arrow);
}

void tab(Canvas& canvas, const Motif& motif) {
    const bool chosen = motif.state == State::Pressed || motif.state == State::Checked;
    const Tone face = chosen ? motif.tone : tone("navy").deep();
    const double radius = motif.radius(11);
    // The added 1.5 cancels the inset at the bottom, so the tab touches the lower edge of the
    // picture while the other sides keep their margin.
    const Box shown = Box{0, 0, motif.box.w, motif.box.h + 1.5}.inset(1.5);
    // Its lower corners lie below the picture.
    const Box body{shown.x, shown.y, shown.w, shown.h + radius + 3};
    drawGloss(canvas, body, radius, face);
    if (!chosen) canvas.rounded(body, radius).fill(kShadow.alpha(0.3));
    drawRim(canvas, body, radius, chosen ? 2.5 : 1.5, chosen ? motif.trim : tone("gray"));

    Lettering caption = motif.lettering(std::clamp(shown.h * 0.48, 14.0, 22.0), chosen ? "white" : "silver");
    caption.outline = face.dark.darker(0.45);
    // The content is placed in the visible part, as centring it in the longer body would push it
    // too low.
    motif.drawContent(canvas, shown.inset(6, 3).moved(0, 1), caption);
}

void check(Canvas& canvas, const Motif& motif) {
    const Box& box = motif.box;
    // With a caption the square moves to the left end and the label takes the rest; alone it is a
    // square fitted to the box.
    const Box square = motif.caption.empty() ? box.square() : Box{0, 0, box.h, box.h};
    const Box well = square.inset(square.w * 0.12);
    canvas.rounded(well, motif.radius(well.w / 5)).fill(Paint::down(well, {kShadow, tone("navy").base}));
    drawRim(canvas, well, motif.radius(well.w / 5), 2, motif.trim);
    // The tick's area reaches above and to the right of the well, so it must be drawn after the
    // rim that it crosses.
    if (motif.state == State::Checked) drawShape(canvas, square.portion(0.14, 0.04, 0.84, 0.8), "tick", motif.tone);

    Lettering label = motif.lettering(20);
    label.align = Align::Left;
    label.outline = kShadow;
    label.draw(canvas, {square.right() + 2, 0, box.w - square.w - 2, box.h});
}

void badge(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(1.2);
    // Half the shorter side rounds the ends fully, which makes a pill, or a disc when the box is
    // square.
    const double radius = motif.radius(body.side() / 2);
    drawGloss(canvas, body, radius, motif.tone);
    drawRim(canvas, body, radius, 1.4, motif.trim);
    motif.drawContent(canvas, body.inset(body.side() / 6, 0.5), motif.lettering(body.h * 0.7));
}

// Each entry has the style's name in recipes, its painter and its default tone. The final true
// marks styles that show being pressed themselves, so paintLayer does not shrink or dim them.
constexpr Style kStyles[] = {
    {"button", button, "blue"},   {"round", medallion, "navy"}, {"close", closeButton, "red"},
    {"back", backButton, "blue"}, {"tab", tab, "orange", true}, {"check", check, "green", true},
    {"badge", badge, "red"},
};

}  // namespace

Styles controlStyles() {
    return kStyles;
}

}  // namespace kavo::packer
