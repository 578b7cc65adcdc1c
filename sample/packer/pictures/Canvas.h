// The painter's tools. A call such as `rounded` or `ellipse` chooses the outline that the calls after it work on.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "packer/pictures/Box.h"
#include "packer/pictures/Image.h"
#include "packer/pictures/Palette.h"

namespace kavo::packer {

struct Spot {
    double x, y;
};

// A colour or a gradient with evenly spaced colours.
class Paint {
public:
    using Hues = std::initializer_list<Hue>;

    Paint(Hue hue);
    static Paint down(const Box& box, Hues hues);
    static Paint across(const Box& box, Hues hues);
    // From the middle to the edge of the ellipse within the box.
    static Paint outward(const Box& box, Hues hues);
    // Polished metal, lit from above.
    static Paint metal(const Box& box, const Tone& tone);

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, Hues hues);

    std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> m_pattern;
};

class Canvas {
public:
    explicit Canvas(Image& image);

    cairo_t* context() const { return m_context; }

    Canvas& rectangle(const Box& box);
    Canvas& rounded(const Box& box, double radius);
    Canvas& ellipse(const Box& box);
    Canvas& line(const std::vector<Spot>& spots);
    Canvas& polygon(const std::vector<Spot>& spots);
    // A closed curve that rounds off the polygon's corners.
    Canvas& blob(const std::vector<Spot>& spots);
    Canvas& diamond(const Box& box);

    Canvas& fill(const Paint& paint);
    Canvas& stroke(const Paint& paint, double width);
    // A soft edge that fades inwards from the outline.
    Canvas& innerGlow(Hue hue, double width);
    // A soft edge that fades outwards; painted before the fill.
    Canvas& halo(Hue hue, double width);
    Canvas& shadow(double width);
    // Runs `paint` with everything outside the outline masked off.
    void inside(const std::function<void()>& paint);

    // A soft patch of light.
    void glow(const Box& box, Hue hue);
    // Draws the picture stretched over the box.
    void picture(const Image& image, const Box& box, double opacity = 1);

private:
    cairo_t* m_context;
};

}  // namespace kavo::packer
