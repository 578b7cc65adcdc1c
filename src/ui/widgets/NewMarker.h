// The pulsing "new" marker on the top right corner of a button.
#pragma once

#include "ui/layout/NodePtr.h"

namespace kavo {

// Adds or removes the marker; a button never has two.
void setNewMarker(NodePtr button, bool shown);
bool hasNewMarker(NodePtr button);

// Lets any node pulse as the marker does.
void pulse(Node& node, float peakScale = 1.2f);
inline constexpr float kGentlePulse = 1.1f;

}  // namespace kavo
