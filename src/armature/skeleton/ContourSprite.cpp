/*
 * Draws the contours as opaque white polygon outlines, as long as the sprite's draw flag is on.
 */
#include "armature/skeleton/ContourSprite.h"

#include "render/Renderer.h"

namespace kavo::VORA::VOArmature {

void ContourSprite::draw(Renderer& renderer) {
    if (!m_drawContour) return;
    constexpr Rgba kLineColor{255, 255, 255, 255};
    for (const ContourData& contour : m_contourDataList) renderer.drawPolygonOutline(contour.vertexList, kLineColor);
}

}  // namespace kavo::VORA::VOArmature
