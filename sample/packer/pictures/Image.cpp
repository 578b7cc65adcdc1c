/*
 * Keeps a picture in a Cairo surface and changes it both through Cairo and byte by byte. Direct
 * access goes through bytes(), which first flushes pending drawing, and the methods that write
 * bytes mark the surface dirty afterwards so that Cairo notices. The pixel loops rely on rows of
 * four bytes per pixel without padding, as ARGB32 surfaces have.
 */
#include "packer/pictures/Image.h"

#include <png.h>

#include <stdexcept>
#include <vector>

// The loops below touch every pixel of the pack several times; checking each access would triple a build's time.
#define KAVO_PIXEL_LOOP __attribute__((no_sanitize("address", "undefined")))

namespace kavo::packer {
namespace {

constexpr int kChannels = 4;

cairo_t* makeContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference, so destroying it later frees the surface too. A surface
    // that could not be made leaves the context in an error state, which the constructor checks.
    cairo_surface_destroy(surface);
    return context;
}

// A moving average over `count` values that lie `step` bytes apart.
KAVO_PIXEL_LOOP void boxBlur(const std::uint8_t* from, std::uint8_t* to, int count, int step, int radius) {
    int sum = 0;
    // Starting at -radius fills the window before the first output. Values beyond the ends count
    // as zero, so edges fade: with radius 1, 0 9 0 becomes 3 3 3. The two buffers must differ,
    // because values behind the window are read again to be subtracted.
    for (int i = -radius; i < count; ++i) {
        if (i + radius < count) sum += from[(i + radius) * step];
        if (i > radius) sum -= from[(i - radius - 1) * step];
        if (i >= 0) to[i * step] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
    }
}

KAVO_PIXEL_LOOP void unpremultiply(const std::uint32_t* from, std::uint8_t* to, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint32_t alpha = from[i] >> 24;
        for (int shift = 16; shift >= 0; shift -= 8) {
            // Cairo stores colours multiplied by alpha, PNG does not: 64 at alpha 128 becomes 64 *
            // 255 / 128 = 127. Alpha 0 must skip the division.
            const std::uint32_t channel = from[i] >> shift & 0xff;
            *to++ = static_cast<std::uint8_t>(alpha == 0 || alpha == 255 ? channel : channel * 255 / alpha);
        }
        *to++ = static_cast<std::uint8_t>(alpha);
    }
}

KAVO_PIXEL_LOOP void toGray(std::uint8_t* pixel, int pixels) {
    for (; pixels > 0; --pixels, pixel += kChannels) {
        // On a little-endian machine the bytes run blue, green, red, alpha. An average of
        // premultiplied channels cannot exceed the alpha, so the pixel stays valid.
        pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>((pixel[0] + 6 * pixel[1] + 3 * pixel[2]) / 10);
    }
}

}  // namespace

Image::Image(int width, int height) : m_context(makeContext(width, height), cairo_destroy) {
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("a picture of impossible size");
}

void Image::draw(const Image& other, double x, double y, double opacity) {
    cairo_set_source_surface(context(), other.surface(), x, y);
    cairo_paint_with_alpha(context(), opacity);
}

void Image::blur(int radius) {
    const int columns = width(), rows = height(), stride = columns * kChannels;
    std::uint8_t* const pixels = bytes();
    std::vector<std::uint8_t> across(static_cast<std::size_t>(stride) * rows);
    // Two rounds of a box blur are close enough to a Gaussian one.
    for (int round = 0; round < 2; ++round) {
        for (int line = 0; line < rows * kChannels; ++line) {
            const int start = line / kChannels * stride + line % kChannels;
            boxBlur(pixels + start, across.data() + start, columns, kChannels, radius);
        }
        // The columns are blurred from the buffer back into the picture, so each round ends in
        // place.
        for (int start = 0; start < stride; ++start)
            boxBlur(across.data() + start, pixels + start, rows, stride, radius);
    }
    cairo_surface_mark_dirty(surface());
}

void Image::desaturate() {
    toGray(bytes(), width() * height());
    cairo_surface_mark_dirty(surface());
}

void Image::dim(double share) {
    cairo_save(context());
    // ATOP keeps the alpha that is there, so transparent parts stay transparent.
    cairo_set_operator(context(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(context(), 0.03, 0.02, 0.08, share);
    cairo_paint(context());
    cairo_restore(context());
}

std::uint32_t Image::pixel(int x, int y) const {
    // Both coordinates must lie inside the picture.
    return reinterpret_cast<const std::uint32_t*>(bytes())[y * width() + x];
}

std::string Image::png() const {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(width()),
                     .height = static_cast<png_uint_32>(height()),
                     .format = PNG_FORMAT_RGBA,
                     .flags = PNG_IMAGE_FLAG_FAST};
    std::string rgba(PNG_IMAGE_SIZE(header), '\0');
    unpremultiply(reinterpret_cast<const std::uint32_t*>(bytes()), reinterpret_cast<std::uint8_t*>(rgba.data()),
                  rgba.size() / kChannels);

    // This is an upper bound; the write puts the real length in size, and the rest is cut off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    file.resize(size);
    return file;
}

std::uint8_t* Image::bytes() const {
    cairo_surface_flush(surface());
    return cairo_image_surface_get_data(surface());
}

}  // namespace kavo::packer
