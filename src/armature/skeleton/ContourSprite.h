// Outlines the contour polygons of a bone's picture.
#pragma once

#include <vector>

#include "armature/ArmatureData.h"
#include "render/Sprite.h"

namespace kavo::VORA::VOArmature {

class ContourSprite : public Sprite {
public:
    // Takes the polygons by value, so the sprite does not depend on how long the texture data
    // lives.
    explicit ContourSprite(std::vector<ContourData> contours) : m_contourDataList(std::move(contours)) {}

    void setDrawContour(bool drawContour) { m_drawContour = drawContour; }
    void draw(Renderer& renderer) override;

private:
    std::vector<ContourData> m_contourDataList;
    // On from the start, so contours show until they are switched off.
    bool m_drawContour = true;
};

}  // namespace kavo::VORA::VOArmature
