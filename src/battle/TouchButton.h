// The battle's buttons are plain pictures, to which the screen's touch routing hands every phase of a touch.
//
//     if (touchButton(m_back, point, phase, sound::kCancel)) closePanel();
#pragma once

#include <string_view>

#include "battle/CLayerCombat.h"
#include "ui/auto_play_audio.h"

namespace kavo {

// Whether the node is shown and the screen point lies on it, whatever its scale. False for null.
bool isTouchOn(const Node* node, Point point);

// Swells the button while a finger is on it. True, with the sound, when the finger lifts there.
bool touchButton(Node* button, Point point, TouchPhase phase, std::string_view soundFile = sound::kConfirm);

// Shows or hides the mark of a tick box when the finger lifts on the mark's place.
void touchTickBox(Node& mark, Point point, TouchPhase phase);

}  // namespace kavo
