/*
 * Turns picture files into RGBA surfaces and back. decode first has probe read the sides by
 * walking the file's own structure, so that a file with refused sides never reaches the decoder,
 * and then compares the decoded size with the promised one. Surfaces made by a library pass
 * through adopt, which brings them to one layout: 32-bit RGBA with no padding between rows. The
 * editing methods lean on that layout, and an image made by the public constructor shares it.
 */
#include "render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "files/Files.h"

namespace kavo {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// The side comes in 64 bits, so that an unsigned 32-bit value from a file cannot turn negative or
// wrap into the valid range.
bool isValidSide(std::int64_t side, int maxSide = Image::kMaxSide) {
    return side >= 1 && side <= std::min(maxSide, Image::kMaxSide);
}

// Sides of at most 8192 are exact as floats, so the sizes can be compared for equality.
std::optional<Size> validSize(std::int64_t width, std::int64_t height, int maxSide) {
    if (!isValidSide(width, maxSide) || !isValidSide(height, maxSide)) return std::nullopt;
    return Size(static_cast<float>(width), static_cast<float>(height));
}

// The caller must have checked that four bytes lie at the offset. They are copied, since the
// offset may not be aligned for a 32-bit read.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.substr(offset).data(), sizeof value);
    return SDL_SwapBE32(value);
}

std::uint16_t bigEndian16(std::string_view bytes, std::size_t offset) {
    std::uint16_t value = 0;
    std::memcpy(&value, bytes.substr(offset).data(), sizeof value);
    return SDL_SwapBE16(value);
}

template <class T>
T littleEndian(std::string_view bytes, std::size_t offset) {
    T value{};
    std::memcpy(&value, bytes.substr(offset).data(), sizeof value);
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    return value;
}

// A chunk is its length, a four-letter type, its data and a checksum of the type and data.
std::optional<Size> probePng(std::string_view chunks, int maxSide) {
    // Four bytes each for the length, the type and the checksum.
    constexpr std::size_t kFraming = 12;
    std::optional<Size> size;
    while (chunks.size() >= kFraming) {
        const std::size_t length = bigEndian(chunks, 0);
        // Subtracting from the size, which is at least 12 here, cannot wrap, whereas adding to a
        // huge length could.
        if (length > chunks.size() - kFraming) break;
        // The type and the data, as the checksum covers both. An IHDR of 13 bytes gives a body of
        // 17, a checksum at 21 and a next chunk at 25.
        const std::string_view body = chunks.substr(4, 4 + length);
        const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        if (checksum != bigEndian(chunks, 4 + body.size())) break;

        // The size is given only here, so a file cut short before its end chunk is refused.
        if (body.starts_with("IEND")) return size;
        if (body.starts_with("IHDR") && length >= 8) {
            const std::uint32_t width = bigEndian(body, 4);
            const std::uint32_t height = bigEndian(body, 8);
            size = validSize(width, height, maxSide);
            if (!size) break;
        }
        chunks.remove_prefix(kFraming + length);
    }
    return std::nullopt;
}

// Markers up to the first frame header, which holds the sides; the decoder makes the frame at that size.
std::optional<Size> probeJpeg(std::string_view bytes, int maxSide) {
    constexpr unsigned char kStartOfScan = 0xda;
    constexpr unsigned char kEndOfImage = 0xd9;
    const auto isFrameHeader = [](unsigned char marker) {
        return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    };
    const auto standsAlone = [](unsigned char marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8); };

    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == kStartOfScan || marker == kEndOfImage) return std::nullopt;
        if (standsAlone(marker)) {
            at += 2;
            continue;
        }
        // The length counts its own two bytes, so a smaller one is corrupt. A length of 16 in a
        // segment at offset 2 leads on to offset 20.
        const std::size_t length = bigEndian16(bytes, at + 2);
        if (length < 2) return std::nullopt;
        if (isFrameHeader(marker)) {
            // Marker, length, one byte of precision, then the height at 5 and the width at 7, two
            // bytes each.
            constexpr std::size_t kSidesEnd = 9;
            if (at + kSidesEnd > bytes.size()) return std::nullopt;
            return validSize(bigEndian16(bytes, at + 7), bigEndian16(bytes, at + 5), maxSide);
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// A file header of 14 bytes, then an information header whose size tells its kind: the oldest one has sides of 16
// bits, the others signed ones of 32, with a negative height for rows from the top.
std::optional<Size> probeBmp(std::string_view bytes, int maxSide) {
    constexpr std::size_t kInfo = 14;
    constexpr std::uint32_t kCoreHeader = 12;
    if (bytes.size() < kInfo + kCoreHeader) return std::nullopt;
    const auto headerSize = littleEndian<std::uint32_t>(bytes, kInfo);
    if (headerSize == kCoreHeader) {
        return validSize(littleEndian<std::uint16_t>(bytes, kInfo + 4), littleEndian<std::uint16_t>(bytes, kInfo + 6),
                         maxSide);
    }
    if (headerSize < 16 || bytes.size() < kInfo + 12) return std::nullopt;
    // Widened before the sign is turned, as the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    const std::int64_t height = littleEndian<std::int32_t>(bytes, kInfo + 8);
    return validSize(littleEndian<std::int32_t>(bytes, kInfo + 4), height < 0 ? -height : height, maxSide);
}

}  // namespace

void Image::FreeSurface::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Image::Image(int width, int height)
    : m_surface(SDL_CreateRGBSurfaceWithFormat(0, std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide), 32,
                                               SDL_PIXELFORMAT_RGBA32)) {
    if (!m_surface) throw std::bad_alloc();
}

std::optional<Image> Image::decode(std::string_view bytes, int maxSide) {
    const std::optional<Size> size = probe(bytes, maxSide);
    if (!size) return std::nullopt;
    // The cast keeps the value because probe has refused anything longer than an int; the decoder
    // closes the stream itself.
    std::optional<Image> image =
        adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // The header promised what was made.
    if (image && Size(image->width(), image->height()) != *size) return std::nullopt;
    return image;
}

std::optional<Size> Image::probe(std::string_view bytes, int maxSide) {
    // The reader takes no more than an `int` of bytes.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
    if (bytes.starts_with(kPngSignature)) return probePng(bytes.substr(kPngSignature.size()), maxSide);
    if (bytes.starts_with("\xff\xd8")) return probeJpeg(bytes, maxSide);
    if (bytes.starts_with("BM")) return probeBmp(bytes, maxSide);
    return std::nullopt;
}

std::optional<Image> Image::adopt(SDL_Surface* surface) {
    // Owned from the start, so that each refusal below frees it.
    SurfacePointer owned(surface);
    if (!owned || !isValidSide(owned->w) || !isValidSide(owned->h)) return std::nullopt;
    if (owned->format->format != SDL_PIXELFORMAT_RGBA32 || owned->pitch != owned->w * kBytesPerPixel) {
        owned.reset(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!owned) return std::nullopt;
    return Image(std::move(owned));
}

// An image that has been moved from has no surface, and neither its sides nor its pixels may be
// asked for.
int Image::width() const {
    return m_surface->w;
}

int Image::height() const {
    return m_surface->h;
}

std::uint8_t* Image::pixels() {
    return static_cast<std::uint8_t*>(m_surface->pixels);
}

const std::uint8_t* Image::pixels() const {
    return static_cast<const std::uint8_t*>(m_surface->pixels);
}

Rgba Image::at(int x, int y) const {
    if (x < 0 || x >= width() || y < 0 || y >= height()) return {};
    const std::uint8_t* pixel = pixels() + y * m_surface->pitch + x * kBytesPerPixel;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::fill(int x, int y, int width, int height, Rgba color) {
    const SDL_Rect box{x, y, width, height};
    SDL_FillRect(m_surface.get(), &box, SDL_MapRGBA(m_surface->format, color.r, color.g, color.b, color.a));
}

void Image::paste(const Image& source, int x, int y) {
    SDL_Rect target{x, y, 0, 0};
    // Without blending, the alpha is copied too instead of the source being laid over what is
    // there. SDL clips the parts that fall outside.
    SDL_SetSurfaceBlendMode(source.m_surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.m_surface.get(), nullptr, m_surface.get(), &target);
}

void Image::premultiplyAlpha() {
    // The only format that SDL offers this for; its alpha is where ours is, and the colours' order does not matter.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    // Done in place, and meant for once: a red of 200 at alpha 128 becomes 100, and a second pass
    // would make it 50.
    SDL_PremultiplyAlpha(width(), height(), SDL_PIXELFORMAT_ARGB8888, pixels(), m_surface->pitch,
                         SDL_PIXELFORMAT_ARGB8888, pixels(), m_surface->pitch);
}

void Image::flipVertically() {
    Image flipped(width(), height());
    const int pitch = m_surface->pitch;
    for (int row = 0; row < height(); ++row) {
        // One pitch serves both images, which relies on their rows being equally long. With three
        // rows, row 0 comes from row 2.
        std::memcpy(flipped.pixels() + row * pitch, pixels() + (height() - 1 - row) * pitch, pitch);
    }
    *this = std::move(flipped);
}

void Image::makeOpaque() {
    // Converting from a format without alpha fills the alpha in.
    Image opaque(width(), height());
    SDL_ConvertPixels(width(), height(), SDL_PIXELFORMAT_XBGR8888, pixels(), m_surface->pitch, SDL_PIXELFORMAT_ABGR8888,
                      opaque.pixels(), m_surface->pitch);
    *this = std::move(opaque);
}

bool Image::savePng(const std::string& path) const {
    // Room for pixels that do not compress at all.
    constexpr std::size_t kOverhead = 4096;
    // An image of 100 by 100 gets 2 * 400 * 100 + 4096 = 84096 bytes; the room for the largest,
    // 8192 by 8192, still fits an int.
    std::string bytes(2 * static_cast<std::size_t>(m_surface->pitch) * height() + kOverhead, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return false;
    const bool encoded = IMG_SavePNG_RW(m_surface.get(), stream, SDL_FALSE) == 0;
    // The stream's position is the length of the PNG, and must be read before the stream is
    // closed.
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return encoded && files::replace(path, bytes);
}

}  // namespace kavo
