/*
 * Paints pictures that are mainly a symbol or a caption. Icon, portrait and card share one
 * showcase and differ in margin, rays and frame; the remaining styles put their content on the
 * bare canvas or on a glow. In digit, word and text the tone colours the letters instead of a
 * ground.
 */
#include "packer/pictures/Symbols.h"
#include "packer/pictures/styles/Ornaments.h"
#include "packer/pictures/styles/Styles.h"

namespace kavo::packer {
namespace {

// The symbol on a lit ground, with the caption on a dark band at its foot.
void drawShowcase(Canvas& canvas, const Motif& motif, const Box& body, double radius, double margin, bool rays) {
    const Tone& tone = motif.tone;
    // The band exists only when there are both a symbol and a caption. The stage gives up 0.6 of
    // its height, so the symbol's ground runs on behind it: in a body 100 high the band starts at
    // 72 and the stage ends at 83.2.
    const double line = motif.hasSymbol() && !motif.caption.empty() ? std::clamp(body.h * 0.28, 14.0, 34.0) : 0;
    const Box stage{body.x, body.y, body.w, body.h - line * 0.6};
    canvas.rounded(body, radius)
        .fill(Paint::down(body, {tone.base.mix(tone.dark, 0.45), tone.dark.darker(0.25)}))
        .innerGlow(kShadow.alpha(0.6), body.side() / 8)
        .inside([&] {
            // Glow and rays are larger than the stage on purpose, since negative insets enlarge a
            // box. Painting inside the rounded body cuts off what sticks out, and the band comes
            // after the symbol to darken its foot under the caption.
            canvas.glow(stage.inset(-stage.side() * 0.12), tone.base.mix(tone.light, 0.45).alpha(0.85));
            if (rays) drawRays(canvas, stage.inset(-stage.side() * 0.25), tone.light.alpha(0.4));
            motif.drawSymbol(canvas, stage.inset(stage.side() * margin));
            const Box band{body.x, body.bottom() - line, body.w, line};
            canvas.rectangle(band).fill(Paint::down(band, {kShadow.alpha(0.35), kShadow.alpha(0.8)}));
            if (line > 0)
                motif.lettering(line * 0.7).draw(canvas, band.inset(std::max(4.0, band.w / 10), 0).moved(0, -1.5));
            // Without a symbol the caption takes its place in the middle, at half the height of
            // the body.
            if (!motif.hasSymbol()) motif.lettering(body.h * 0.5).draw(canvas, body.inset(body.side() / 10));
        });
}

void icon(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(1);
    const double radius = motif.radius(body.side() / 7);
    drawShowcase(canvas, motif, body, radius, 0.14, false);
    // The motif's trim is already filled in when the recipe has none, so the recipe itself is
    // asked. Without a trim of its own, an icon is framed in its tone.
    drawRim(canvas, body, radius, std::clamp(body.side() / 26, 1.2, 3.0),
            motif.recipe.has("trim") ? motif.trim : motif.tone);
}

void portrait(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(1);
    const double radius = motif.radius(std::min(10.0, body.side() / 7));
    // The smaller margin makes the symbol larger than in an icon or a card.
    drawShowcase(canvas, motif, body, radius, 0.08, true);
    drawRim(canvas, body, radius, std::clamp(body.side() / 30, 1.5, 3.5), motif.trim);
}

void card(Canvas& canvas, const Motif& motif) {
    // The inset leaves room for the shadow, which has to come before the showcase that covers its
    // middle.
    const Box body = motif.box.inset(2.5);
    const double radius = motif.radius(8);
    canvas.rounded(body, radius).shadow(2.5);
    drawShowcase(canvas, motif, body, radius, 0.17, true);
    canvas.rounded(body.inset(5.5), radius - 4).stroke(motif.tone.light.alpha(0.45), 1);
    drawRim(canvas, body, radius, 3, motif.trim);
    // The ornaments need space: they start with a body of 100, where they are about 14 in size,
    // and stop growing at 26. They come last because they lie over the rim.
    if (body.side() >= 100) drawCorners(canvas, body.inset(-1), std::min(26.0, body.side() / 7), motif.trim);
}

void bareEmoji(Canvas& canvas, const Motif& motif) {
    motif.drawContent(canvas, motif.box, motif.lettering(18));
}

void bareShape(Canvas& canvas, const Motif& motif) {
    // Shape and emoji are drawn separately here instead of through drawSymbol, so a recipe can
    // have both, the emoji lying on the shape. A star stands in when no shape is named.
    drawShape(canvas, motif.box, motif.shape.empty() ? "star" : motif.shape, motif.tone);
    const Box middle = motif.box.portion(0.2, 0.2, 0.6, 0.6);
    if (!motif.emoji.empty()) drawEmoji(canvas, middle, motif.emoji);
    motif.lettering(middle.h).draw(canvas, middle);
}

void glow(Canvas& canvas, const Motif& motif) {
    canvas.glow(motif.box, motif.tone.base);
    // The second, smaller glow gives the light a bright core.
    canvas.glow(motif.box.portion(0.22, 0.22, 0.56, 0.56), motif.tone.light.alpha(0.9));
    motif.drawContent(canvas, motif.box.inset(motif.box.side() / 6), motif.lettering(24));
}

void rays(Canvas& canvas, const Motif& motif) {
    drawRays(canvas, motif.box, motif.tone.light);
    // The rays lie beneath, and the glow then adds its light together with the symbol and the
    // caption.
    glow(canvas, motif);
}

void shadow(Canvas& canvas, const Motif& motif) {
    canvas.glow(motif.box, motif.tone.dark.alpha(0.8));
}

// These styles are nothing but their caption, so the tone is its ink.
Lettering tonedLettering(const Motif& motif, double size) {
    Lettering text = motif.lettering(size);
    // This replaces whatever ink lettering has chosen, and the outline is derived from the same
    // tone to go with it.
    text.ink = motif.tone;
    text.outline = motif.tone.dark.darker(0.65);
    return text;
}

void digit(Canvas& canvas, const Motif& motif) {
    Lettering figure = tonedLettering(motif, 2 * motif.box.h);
    figure.face = Face::Figures;
    figure.weight = 0.01;
    // Drawn directly, not through drawContent, so a digit shows no symbol; word and text can have
    // one.
    figure.draw(canvas, motif.box);
}

void word(Canvas& canvas, const Motif& motif) {
    Lettering art = tonedLettering(motif, motif.box.h);
    art.face = Face::Title;
    art.weight = 0.015;
    motif.drawContent(canvas, motif.box, art);
}

void text(Canvas& canvas, const Motif& motif) {
    motif.drawContent(canvas, motif.box, tonedLettering(motif, 20));
}

constexpr Style kStyles[] = {
    {"icon", icon, "navy"},        {"portrait", portrait, "blue"}, {"card", card, "plum"},
    {"emoji", bareEmoji, "black"}, {"shape", bareShape, "gold"},   {"glow", glow, "gold"},
    {"rays", rays, "gold"},        {"shadow", shadow, "black"},    {"digit", digit, "gold"},
    {"word", word, "gold"},        {"text", text, "white"},
};

}  // namespace

Styles emblemStyles() {
    return kStyles;
}

}  // namespace kavo::packer
