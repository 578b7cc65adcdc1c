// A picture in memory, with a Cairo context that draws on it. It starts transparent; y grows downwards.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace kavo::packer {

class Image {
public:
    Image(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* context() const { return m_context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    // Draws another picture with its top-left corner at (x, y).
    void draw(const Image& other, double x, double y, double opacity = 1);
    void blur(int radius);
    void desaturate();
    // Darkens what is drawn; 1 leaves a silhouette.
    void dim(double share);

    // Premultiplied 0xAARRGGBB.
    std::uint32_t pixel(int x, int y) const;
    std::string png() const;

private:
    std::uint8_t* bytes() const;

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

}  // namespace kavo::packer
