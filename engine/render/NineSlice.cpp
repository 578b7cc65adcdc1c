/*
 * Draws one picture as nine rectangles, so that its caps keep their size while the middle fills
 * whatever content size the node has. Both factories load the texture through the cache and settle
 * the stretching middle once, in the picture's own points. Each draw then turns that middle into
 * two sets of cuts per axis, one in the texture and one in the node, and pairs them cell by cell.
 * Nothing is kept between draws, so a changed content size needs no other call.
 */
#include "render/NineSlice.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace kavo {
namespace {

// Where the three slices along one axis begin and end.
using Cuts = std::array<float, 4>;

// Rounding the caps down puts both cuts on whole points, and the middle takes the remainder: a
// width of 32 gives caps of 10 and a middle of 12.
Rect middleThird(Size size) {
    const Point cap(std::floor(size.width / 3), std::floor(size.height / 3));
    return {cap, Size(size.width - 2 * cap.x, size.height - 2 * cap.y)};
}

// The caps keep their length, unless both together would be longer than the whole.
Cuts stretch(const Cuts& source, float length) {
    const float first = source[1];
    const float last = source[3] - source[2];
    // With caps of 20 and 20 and a length of 30 the scale is 0.75, and the cuts become 0, 15, 15,
    // 30: the middle vanishes and the caps meet without overlapping.
    const float scale = first + last > length ? length / (first + last) : 1;
    return {0, first * scale, length - last * scale, length};
}

Rect cell(const Cuts& columns, std::size_t column, const Cuts& rows, std::size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}  // namespace

NineSlice::NineSlice() {
    setAnchorPoint(kAnchorCenter);
}

Ref<NineSlice> NineSlice::create(std::string_view file, const Rect& capInsets) {
    Ref<NineSlice> node = createOrBlank(file, capInsets);
    // The blank node made on the way is dropped here, so callers of this one must check for null.
    return node->m_texture ? node : nullptr;
}

Ref<NineSlice> NineSlice::createOrBlank(std::string_view file, const Rect& capInsets) {
    Ref<NineSlice> node = makeRef<NineSlice>();
    node->m_texture = TextureCache::instance().addImage(file);
    if (!node->m_texture) return node;

    const Size size = node->m_texture->getContentSize();
    // Clipping to the picture keeps the cuts in rising order, which `stretch` relies on. Insets
    // wholly outside it leave nothing and fall back to the middle third, just as empty ones do.
    const Rect middle = capInsets.intersection({Point(), size});
    node->m_middle = middle.empty() ? middleThird(size) : middle;
    node->m_pictureName = file;
    node->setContentSize(size);
    return node;
}

void NineSlice::draw(Renderer& renderer) {
    const Size size = getContentSize();
    if (!m_texture || Rect(Point(), size).empty()) return;

    const Size picture = m_texture->getContentSize();
    const Cuts sourceColumns{0, m_middle.x, m_middle.maxX(), picture.width};
    const Cuts sourceRows{0, m_middle.y, m_middle.maxY(), picture.height};
    const Cuts columns = stretch(sourceColumns, size.width);
    const Cuts rows = stretch(sourceRows, size.height);

    Paint paint{.texture = m_texture.get(), .color = withAlpha(getColor(), getOpacity())};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The rows count from the top, as the picture's do.
            Rect box = cell(columns, column, rows, row);
            // Node points count upwards: in a node 100 high, a top row from 0 to 20 has its lower
            // edge at 80.
            box.y = size.height - box.maxY();

            // Stretched, the outer half pixel of the middle would smear the caps' colours far into it.
            Rect source = cell(sourceColumns, column, sourceRows, row);
            // The inset applies to each axis by itself, and a cell drawn at its own length or
            // shorter keeps its full source, so unstretched caps lose no pixels.
            if (box.width > source.width) source = {source.x + 0.5f, source.y, source.width - 1, source.height};
            if (box.height > source.height) source = {source.x, source.y + 0.5f, source.width, source.height - 1};

            paint.toTexture = textureMapping(box, source);
            renderer.drawRect(box, paint);
        }
    }
}

}  // namespace kavo
