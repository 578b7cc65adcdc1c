// The steps of the guides that lead through the war-soul list. The rectangles are those of its buttons.
#pragma once

#include "base/Geometry.h"

namespace kavo::soulListGuides {

void onOpened(Rect okButton);
void onListed(bool anyCell, Rect okButton, Rect levelUpTab);
void onCellTapped(Rect confirmButton);
void onOk();

}  // namespace kavo::soulListGuides
