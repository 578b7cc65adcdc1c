// What one step of a guide consists of, and the decorations that it can be given.
#pragma once

#include <functional>
#include <string>

#include "base/Geometry.h"

namespace kavo {

// Rectangles are on the screen, from its bottom-left corner; one without a size is not used.
struct lead_obj {
    Rect target;  // the control to tap, or the start of a drag
    Rect dragEnd;
    Rect highlight;  // what is uncovered and takes touches, where that is not the target
    std::string text;
    bool shown = false;
    bool effectShown = false;
    std::function<void()> onEnd;

    static bool isUsed(const Rect& rect) { return rect.size() != Size(); }
    const Rect& area() const { return isUsed(highlight) ? highlight : target; }
    bool isDrag() const { return target.width != 0 && dragEnd.width != 0; }
};

// How a step that ends on any tap behaves.
struct CoverTiming {
    float delay = -1;           // in seconds; none when negative
    bool waitForDelay = false;  // taps do not count until it has run out
    bool autoFinish = false;    // the step ends by itself when it runs out
};

// The side of its point on which an arrow and its label lie.
enum class ArrowSide { Below, Above, Right, Left };

// The values are the effect kinds. "Ap" are the action points of the scripted battles.
enum class GuideEffect {
    Arrow,
    ArrowToo,
    ArrowOtherWay,
    CardTurn,
    CardGesture,
    ApSpentStart,
    ApSpentEnd,
    ApGainedStart,
    ApGainedEnd,
    ApCastStart,
    ApCastEnd,
    CancelPathStart,
    CancelPathMiddle,
    CancelPathEnd,
    HandAtBoss,
    HandAtCards,
};

}  // namespace kavo
