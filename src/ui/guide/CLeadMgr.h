// The guide manager: knows which guides the player has finished and runs at most one at a time.
//
// A screen starts its guide, declares the steps and shows the first; the handlers of the controls that the steps point
// at end one step and show the next. Every call that names a guide does nothing unless that guide is running, so
// screens make them unconditionally. Between two steps no touch reaches the game.
#pragma once

#include <map>
#include <string_view>

#include "base/Ref.h"
#include "core/CSingleton.h"
#include "ui/guide/GuideId.h"
#include "ui/guide/GuideStep.h"

namespace kavo {

class CLayerLead;
class Packet;

class CLeadMgr {
public:
    // Asks the server for the finished guides.
    CLeadMgr();

    void parseMsg(Packet& packet, std::uint8_t sub);
    bool hasMask() const { return m_maskReceived; }
    bool isLeadHasDone(TUTORIAL_LEAD_ID id) const;
    // Records the guide as done on the server; nothing happens before the mask has arrived.
    void sendState(TUTORIAL_LEAD_ID id);
    void sendState() { sendState(m_currentId); }

    bool isRunning() const { return static_cast<bool>(m_overlay); }
    bool isRunning(TUTORIAL_LEAD_ID id) const { return isRunning() && id == m_currentId; }
    TUTORIAL_LEAD_ID currentId() const { return m_currentId; }
    // Lets the next `create` start that guide even if it is done or is a review. Ignored while a guide runs.
    void setCurrentId(TUTORIAL_LEAD_ID id);
    int currentStep() const { return m_step; }
    bool isStepShowing() const { return m_stepShowing; }
    CLayerLead* overlay() const { return m_overlay.get(); }
    // For handlers of touch sets, which the engine does not restrict. True unless a declared step lies elsewhere.
    bool isLeadTouchInRect(Point point) const;

    // Starts a guide unless it is done or another runs. It is complete when step number `stepCount` is reached.
    void create(TUTORIAL_LEAD_ID id, int stepCount, int firstStep);
    void declare(TUTORIAL_LEAD_ID id, int step, Rect target, Rect dragEnd, Rect highlight, std::string text);
    // The usual step: a highlight, which may be empty, and the key of a text.
    void declare(TUTORIAL_LEAD_ID id, int step, Rect highlight, std::string_view textKey);
    // Runs once, when the declared step ends. Wrap a call into a screen in `guarded`.
    void funcDeclare(TUTORIAL_LEAD_ID id, int step, std::function<void()> onEnd);

    // Each shows the step if it is the very next one and no step is showing.
    void next(TUTORIAL_LEAD_ID id, int step);
    void nextWithMove(TUTORIAL_LEAD_ID id, int step);
    void nextWithCover(TUTORIAL_LEAD_ID id, int step, CoverTiming timing = {});
    bool isNextStep(TUTORIAL_LEAD_ID id, int step) const;

    // Ends the step if it is the current one.
    void finish(TUTORIAL_LEAD_ID id, int step);
    // Ends whichever step is current, then shows the next if that is one that follows by itself.
    void finish(TUTORIAL_LEAD_ID id);
    // Ends the step and skips whatever steps are left, so that another guide can start.
    void complete(TUTORIAL_LEAD_ID id);

    // Decorations of the step, while it is the current one. There are two sets of arrows, 0 and 1.
    void arrowShow(TUTORIAL_LEAD_ID id, int step, int arrowSet, Rect rect, std::string_view text, ArrowSide side);
    void eftShow(TUTORIAL_LEAD_ID id, int step, Rect rect, GuideEffect kind);
    void fingerShow(TUTORIAL_LEAD_ID id, int step, bool visible);
    void setTextPosY(TUTORIAL_LEAD_ID id, int step, float y);
    void setContinueVisible(TUTORIAL_LEAD_ID id, int step, bool visible);

private:
    bool isAtStep(TUTORIAL_LEAD_ID id, int step) const { return isRunning(id) && step == m_step; }
    lead_obj* findStep(TUTORIAL_LEAD_ID id, int step);
    void showNextStep();
    void onCloseClick();
    void forgetGuide();

    WeakRef<CLayerLead> m_overlay;
    std::map<int, lead_obj> m_steps;
    TUTORIAL_LEAD_ID m_currentId = kNoGuide;
    int m_step = 0;
    int m_stepCount = 0;
    bool m_stepShowing = false;
    std::uint32_t m_doneMask = 0;
    bool m_maskReceived = false;
};

inline CLeadMgr& guides() {
    return *CSingleton<CLeadMgr>::getMe();
}

}  // namespace kavo
