/*
 * Draws outlines, gradients and soft edges through an Image's Cairo context. Choosing an outline
 * replaces the context's current path, while fills, strokes and soft edges preserve it, so several
 * can be chained on one outline. The canvas borrows the context, so the Image must outlive it.
 */
#include "packer/pictures/Canvas.h"

#include <cmath>
#include <numbers>

namespace kavo::packer {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr int kMostSoftRings = 8;

}  // namespace

// A solid pattern takes no colour stops, hence the empty list.
Paint::Paint(Hue hue) : Paint(cairo_pattern_create_rgba(hue.r, hue.g, hue.b, hue.a), {}) {}

// Takes over the pattern and destroys it with the Paint.
Paint::Paint(cairo_pattern_t* pattern, Hues hues) : m_pattern(pattern, cairo_pattern_destroy) {
    double stop = 0;
    for (const Hue& hue : hues) {
        // Dividing by the number of gaps puts three hues at 0, 0.5 and 1. A gradient needs at
        // least two, since one would give 0 / 0.
        cairo_pattern_add_color_stop_rgba(pattern, stop++ / (hues.size() - 1), hue.r, hue.g, hue.b, hue.a);
    }
}

Paint Paint::down(const Box& box, Hues hues) {
    return {cairo_pattern_create_linear(0, box.y, 0, box.bottom()), hues};
}

Paint Paint::across(const Box& box, Hues hues) {
    return {cairo_pattern_create_linear(box.x, 0, box.right(), 0), hues};
}

Paint Paint::outward(const Box& box, Hues hues) {
    Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), hues);
    cairo_matrix_t toUnitCircle;
    // A pattern's matrix leads from the canvas to the pattern, so this one shrinks the box to the
    // unit circle. The translation below applies first: in a box 40 wide with its middle at 30, x
    // = 50 becomes (50 - 30) * 2 / 40 = 1. The floor of 0.1 avoids a division by zero for a flat
    // box.
    cairo_matrix_init_scale(&toUnitCircle, 2 / std::max(box.w, 0.1), 2 / std::max(box.h, 0.1));
    cairo_matrix_translate(&toUnitCircle, -box.midX(), -box.midY());
    cairo_pattern_set_matrix(paint.pattern(), &toUnitCircle);
    return paint;
}

Paint Paint::metal(const Box& box, const Tone& tone) {
    return down(box, {tone.light, tone.base.mix(tone.light, 0.25), tone.base.mix(tone.dark, 0.3), tone.base,
                      tone.base.mix(tone.dark, 0.55)});
}

Canvas::Canvas(Image& image) : m_context(image.context()) {
    cairo_set_line_join(m_context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(m_context, CAIRO_LINE_CAP_ROUND);
}

Canvas& Canvas::rectangle(const Box& box) {
    cairo_new_path(m_context);
    cairo_rectangle(m_context, box.x, box.y, box.w, box.h);
    return *this;
}

Canvas& Canvas::rounded(const Box& box, double radius) {
    cairo_new_path(m_context);
    // The path is already empty here, so a fill or stroke after this draws nothing.
    if (box.side() <= 0) return *this;
    // A larger radius would turn the box of arc centres inside out.
    radius = std::clamp(radius, 0.0, box.side() / 2);
    const Box centres = box.inset(radius);
    cairo_arc(m_context, centres.right(), centres.y, radius, -kQuarterTurn, 0);
    cairo_arc(m_context, centres.right(), centres.bottom(), radius, 0, kQuarterTurn);
    cairo_arc(m_context, centres.x, centres.bottom(), radius, kQuarterTurn, 2 * kQuarterTurn);
    cairo_arc(m_context, centres.x, centres.y, radius, 2 * kQuarterTurn, 3 * kQuarterTurn);
    cairo_close_path(m_context);
    return *this;
}

Canvas& Canvas::ellipse(const Box& box) {
    cairo_new_path(m_context);
    if (box.side() <= 0) return *this;
    // Points are transformed as they join the path, so restoring before any stroke keeps the line
    // evenly thick.
    cairo_save(m_context);
    cairo_translate(m_context, box.midX(), box.midY());
    cairo_scale(m_context, box.w / 2, box.h / 2);
    cairo_arc(m_context, 0, 0, 1, 0, 4 * kQuarterTurn);
    cairo_restore(m_context);
    return *this;
}

Canvas& Canvas::line(const std::vector<Spot>& spots) {
    cairo_new_path(m_context);
    // Without a current point, the first cairo_line_to acts as a move.
    for (const Spot& spot : spots) cairo_line_to(m_context, spot.x, spot.y);
    return *this;
}

Canvas& Canvas::polygon(const std::vector<Spot>& spots) {
    cairo_close_path(line(spots).m_context);
    return *this;
}

Canvas& Canvas::blob(const std::vector<Spot>& spots) {
    // Starts in the middle of the edge from the last spot to the first, so that each curve runs
    // from one edge's middle to the next and bends towards the corner between. There must be at
    // least one spot.
    line({{(spots.back().x + spots.front().x) / 2, (spots.back().y + spots.front().y) / 2}});
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Spot corner = spots[i], next = spots[(i + 1) % spots.size()];
        cairo_curve_to(m_context, corner.x, corner.y, corner.x, corner.y, (corner.x + next.x) / 2,
                       (corner.y + next.y) / 2);
    }
    cairo_close_path(m_context);
    return *this;
}

Canvas& Canvas::diamond(const Box& box) {
    return polygon({{box.midX(), box.y}, {box.right(), box.midY()}, {box.midX(), box.bottom()}, {box.x, box.midY()}});
}

Canvas& Canvas::fill(const Paint& paint) {
    cairo_set_source(m_context, paint.pattern());
    cairo_fill_preserve(m_context);
    return *this;
}

Canvas& Canvas::stroke(const Paint& paint, double width) {
    cairo_set_source(m_context, paint.pattern());
    cairo_set_line_width(m_context, width);
    cairo_stroke_preserve(m_context);
    return *this;
}

Canvas& Canvas::innerGlow(Hue hue, double width) {
    cairo_save(m_context);
    // The clip hides the outer half of the halo's strokes. The path is not part of the saved state
    // and survives the restore.
    cairo_clip_preserve(m_context);
    halo(hue, width);
    cairo_restore(m_context);
    return *this;
}

Canvas& Canvas::halo(Hue hue, double width) {
    const int rings = std::clamp(static_cast<int>(std::ceil(width)), 1, kMostSoftRings);
    for (int ring = 1; ring <= rings; ++ring) {
        // Half of each stroke lies outside the outline, hence the factor of 2 in the width. For a
        // width of 3, the strokes are 2, 4 and 6 wide with 1/2, 1/3 and 1/6 of the hue's alpha;
        // these shares add up to 1, and the overlap is densest at the outline.
        stroke(hue.alpha(hue.a * 2 * (rings + 1 - ring) / (rings * (rings + 1))), 2 * width * ring / rings);
    }
    return *this;
}

Canvas& Canvas::shadow(double width) {
    return halo(kShadow.alpha(0.7), width);
}

void Canvas::inside(const std::function<void()>& paint) {
    cairo_save(m_context);
    // This uses up the outline, so choose a new one before painting further.
    cairo_clip(m_context);
    paint();
    cairo_restore(m_context);
}

void Canvas::glow(const Box& box, Hue hue) {
    // Past the ellipse the gradient keeps its last hue, which has no alpha, so the rectangle's
    // corners do not show.
    rectangle(box).fill(Paint::outward(
        box, {hue, hue.alpha(hue.a * 0.68), hue.alpha(hue.a * 0.3), hue.alpha(hue.a * 0.08), hue.alpha(0)}));
}

void Canvas::picture(const Image& image, const Box& box, double opacity) {
    if (box.side() <= 0) return;
    cairo_save(m_context);
    cairo_translate(m_context, box.x, box.y);
    cairo_scale(m_context, box.w / image.width(), box.h / image.height());
    // Cairo ties the source to the coordinates in force now, so this must follow the scaling.
    cairo_set_source_surface(m_context, image.surface(), 0, 0);
    cairo_paint_with_alpha(m_context, opacity);
    cairo_restore(m_context);
}

}  // namespace kavo::packer
