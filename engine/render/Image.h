// Pixels in main memory: four bytes each (red, green, blue, alpha), the top row first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"

struct SDL_Surface;

namespace kavo {

class Image {
public:
    // No side of an image or a texture is longer.
    static constexpr int kMaxSide = 8192;

    // Fully transparent. The sides are kept between 1 and `kMaxSide`.
    Image(int width, int height);

    // The size that `decode` would give, read from the file's header before anything is decoded; for a PNG the file's
    // checksums are checked too. None for a file that is not a PNG, JPEG or BMP, or whose sides pass `maxSide`.
    static std::optional<Size> probe(std::string_view bytes, int maxSide = kMaxSide);
    // From the bytes of a picture file; nothing when they are corrupt or `probe` refuses them.
    static std::optional<Image> decode(std::string_view bytes, int maxSide = kMaxSide);
    // Takes over a surface of any format, which may be null.
    static std::optional<Image> adopt(SDL_Surface* surface);

    int width() const;
    int height() const;
    std::uint8_t* pixels();
    const std::uint8_t* pixels() const;
    // From the top-left corner; transparent outside the image.
    Rgba at(int x, int y) const;

    void fill(int x, int y, int width, int height, Rgba color);
    // Replaces the pixels beneath `source`, whose top-left corner goes to (x, y).
    void paste(const Image& source, int x, int y);
    void premultiplyAlpha();
    void flipVertically();
    void makeOpaque();

    bool savePng(const std::string& path) const;

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const;
    };
    using SurfacePointer = std::unique_ptr<SDL_Surface, FreeSurface>;

    explicit Image(SurfacePointer surface) : m_surface(std::move(surface)) {}

    SurfacePointer m_surface;
};

}  // namespace kavo
