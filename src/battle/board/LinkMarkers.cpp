#include "battle/board/LinkMarkers.h"

#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {

LinkMarkers addLinkMarkers(Node& parent, const LinkPictures& pictures, const Rect& firstCell, float cellStep) {
    LinkMarkers markers{};
    for (int index = 0; index < kCardLinkCount; ++index) {
        const CardLink& link = kCardLinks[index];
        const Point position = GetScreenPos(firstCell) + Point(cellStep * link.cell, 0);
        markers[index] = addSprite(parent, pictures[link.picture], {.at = position});
        markers[index]->setVisible(false);
    }
    return markers;
}

}  // namespace kavo
