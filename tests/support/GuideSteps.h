// Follows a guide as a player does who only taps where it points.
#pragma once

#include "support/GameTest.h"
#include "ui/guide/CLayerLead.h"
#include "ui/guide/CLayerLeadCover.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/guide/GuideFinger.h"
#include "ui/guide/Spotlight.h"
#include "ui/layout/FindWidget.h"

namespace kavo::test {

// The steps at which the two scripted battles ask for a line along the bottom row of cards.
inline constexpr int kFirstMapLineStep = 17;
inline constexpr int kSecondMapLineStep = 5;

// The share of the control that the step on the screen points at which its text box hides. The sample's box is
// painted on its lowest 112 points, with the guide's portrait standing on them; the rest of its picture is clear.
inline float shareOfControlUnderText() {
    CLayerLead* overlay = guides().overlay();
    if (!overlay || !guides().isStepShowing() || !overlay->isVisible()) return 0;
    const Node* box = widget(overlay, CLayerLead::kTextBox);
    // The hole has a margin of 20 points around the control.
    const Rect hole = widget<Spotlight>(overlay, CLayerLead::kSpotlight)->hole();
    const Rect control(hole.x + 20, hole.y + 20, hole.width - 40, hole.height - 40);
    if (!box->isVisible() || control.empty()) return 0;
    const Rect picture = box->worldBox();
    const Rect panel(picture.x, picture.y, picture.width, 112);
    const Rect portrait(picture.x + 34, picture.y + 100, 50, 50);
    const auto hidden = [&control](const Rect& part) {
        const Rect common = part.intersection(control);
        return common.width * common.height;
    };
    const float overPanel = hidden(panel);
    const float overPortraitAlone = hidden(portrait) - hidden(portrait.intersection(panel));
    return (overPanel + overPortraitAlone) / (control.width * control.height);
}

// No more of a control than a strip along one of its edges.
inline constexpr float kSliverOfControl = 0.1f;

// Does what the step on the screen shows: taps a cover, draws the line that is asked for, or taps below the finger.
inline void obeyGuideStep(GameTest& game) {
    const auto isAt = [](TUTORIAL_LEAD_ID guide, int step) {
        return guides().isRunning(guide) && guides().currentStep() == step;
    };
    if (game.sees<CLayerLeadCover>()) {
        game.tap(Point(240, 400));
    } else if (isAt(kGuideFirstMap, kFirstMapLineStep) || isAt(kGuideSecondMap, kSecondMapLineStep)) {
        game.drag({{179, 729}, {300, 729}, {421, 729}});
    } else if (const Node* finger = game.find(ofClass<GuideFinger>())) {
        constexpr float kMeanHeightAboveTarget = 91.5f;
        game.tap(Point(finger->getPosition().x, kDesignSize.height - finger->getPosition().y + kMeanHeightAboveTarget));
    }
}

}  // namespace kavo::test
