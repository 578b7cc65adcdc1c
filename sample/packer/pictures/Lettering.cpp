/*
 * Fits a text into a box and paints it in layers. Outlines come at one fixed font size, so fitting
 * means choosing a number of lines and a scale for each axis. The chosen outline is then traced
 * onto the canvas once for the shadow and once for the rim and letters, from back to front.
 */
#include "packer/pictures/Lettering.h"

namespace kavo::packer {
namespace {

constexpr int kMostLines = 12;
// How much larger the letters must become to be worth another line.
constexpr double kWrapGain = 1.12;
constexpr double kWidestOutline = 4;

// scaleX is at most scaleY, so letters are narrowed but never widened. tooWide says that the
// width, not the height or the wanted size, limits the letters.
struct Fit {
    TextOutline outline;
    double scaleX = 0;
    double scaleY = 0;
    bool tooWide = false;
};

Fit fitLines(const Lettering& lettering, const Box& box, int lines) {
    Fit fit{outlineOf(lettering.text, lettering.face, lettering.align, lines)};
    const double rim = (2 * lettering.outlineWidth + lettering.weight) * kOutlineFontSize;
    // Figures have nothing below the baseline and may be narrowed a lot, so they can fill their box.
    const bool figures = lettering.face == Face::Figures;
    const double descenders = (figures ? 0.1 : 0.4) * kOutlineFontSize;
    const double narrowest = figures ? 0.62 : 0.84;

    const double byWidth = box.w / (fit.outline.body.w + rim);
    const double otherwise =
        std::min(lettering.size / kOutlineFontSize, box.h / (fit.outline.body.h + rim + descenders));
    // Letters are narrowed before they shrink. If the width allows 0.42, the rest allows 0.6 and
    // narrowest is 0.84, scaleY is 0.42 / 0.84 = 0.5 and scaleX is 0.42.
    fit.scaleY = std::min(otherwise, byWidth / narrowest);
    fit.scaleX = std::min(fit.scaleY, byWidth);
    fit.tooWide = fit.scaleY < otherwise;
    return fit;
}

Fit bestFit(const Lettering& lettering, const Box& box) {
    Fit best = fitLines(lettering, box, 1);
    // Another line helps only while the width is the limit and there is a space to break at.
    bool tooWide = best.tooWide && lettering.text.find(' ') != std::string::npos;
    for (int lines = 2; tooWide && lines <= kMostLines; ++lines) {
        const Fit next = fitLines(lettering, box, lines);
        tooWide = next.tooWide;
        if (next.scaleY > best.scaleY * kWrapGain) best = next;
    }
    return best;
}

void trace(cairo_t* context, const Fit& fit, const Box& place) {
    cairo_new_path(context);
    cairo_save(context);
    cairo_translate(context, place.x, place.y);
    cairo_scale(context, fit.scaleX, fit.scaleY);
    // The last transformation applies first: the body's corner goes to the origin, is scaled, then
    // moves to its place. After the restore, stroke widths are unscaled again.
    cairo_translate(context, -fit.outline.body.x, -fit.outline.body.y);
    cairo_append_path(context, fit.outline.path.get());
    cairo_restore(context);
}

}  // namespace

void Lettering::draw(Canvas& canvas, const Box& box) const {
    if (text.empty() || box.side() <= 0 || size <= 0) return;
    const Fit fit = bestFit(*this, box);
    const double fontSize = fit.scaleY * kOutlineFontSize;
    const double thickening = weight * fontSize;
    const double rim = thickening + 2 * std::min(outlineWidth * fontSize, kWidestOutline);

    Box place{0, 0, fit.outline.body.w * fit.scaleX, fit.outline.body.h * fit.scaleY};
    // The alignments count as 0, 1 and 2, so the text gets none, half or all of the free width on
    // its left.
    place.x = box.x + rim / 2 + (box.w - rim - place.w) * static_cast<int>(align) / 2;
    place.y = box.midY() - place.h / 2 - fontSize * 0.02;

    if (outlineWidth > 0) {
        trace(canvas.context(), fit, place.moved(0, fontSize * 0.06));
        canvas.stroke(kShadow.alpha(0.55), rim);
    }
    trace(canvas.context(), fit, place);
    // The stroke straddles the letters' edges; the fill below covers its inner half.
    if (outlineWidth > 0) canvas.stroke(outline, rim);

    // A single line's body is just its capitals, 0.73 of the font size. A gradient over several
    // lines would shade each one differently.
    const bool oneLine = place.h < fontSize;
    const Paint paint = oneLine ? Paint::down(place, {ink.light.lighter(0.4), ink.light, ink.base})
                                : Paint(ink.light.mix(ink.base, 0.3));
    canvas.fill(paint).stroke(paint, thickening);
}

}  // namespace kavo::packer
