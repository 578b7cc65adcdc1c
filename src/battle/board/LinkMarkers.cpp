/*
 * Creates one hidden sprite per entry of kCardLinks, in the same order, so that a link's index
 * also finds its marker.
 */
#include "battle/board/LinkMarkers.h"

#include "render/Sprite.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {

LinkMarkers addLinkMarkers(Node& parent, const LinkPictures& pictures, const Rect& firstCell, float cellStep) {
    LinkMarkers markers{};
    for (int index = 0; index < kCardLinkCount; ++index) {
        const CardLink& link = kCardLinks[index];
        // The step is added after the conversion, so it is in screen units: with a step of 118,
        // cell 2 lies 236 to the right.
        const Point position = GetScreenPos(firstCell) + Point(cellStep * link.cell, 0);
        Sprite* marker = addSprite(parent, pictures[link.picture], {.at = position});
        // Each marker fills its cell, whatever the size of its picture.
        const Size picture = marker->getContentSize();
        // Guards the divisions; a picture without a size keeps its scale.
        if (picture.width > 0 && picture.height > 0) {
            marker->setScaleX(firstCell.width / picture.width);
            marker->setScaleY(firstCell.height / picture.height);
        }
        marker->setVisible(false);
        markers[index] = marker;
    }
    return markers;
}

}  // namespace kavo
