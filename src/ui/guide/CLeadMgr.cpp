/*
 * Steers one guide at a time through numbered steps and keeps the finished guides as bits of a
 * mask that the server stores. `create` puts an overlay into the scene, `declare` fills the map of
 * steps, the `next` calls advance `m_step`, and `finish` ends a step and runs its callback. The
 * manager holds the overlay weakly, so the overlay's report that it is gone is what clears the
 * guide's state and frees touches again.
 */
#include "ui/guide/CLeadMgr.h"

#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "core/state/CStateMgr.h"
#include "scene/Director.h"
#include "ui/Modal.h"
#include "ui/auto_play_audio.h"
#include "ui/guide/CLayerLead.h"
#include "ui/guide/Continuations.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

std::uint32_t bitOf(TUTORIAL_LEAD_ID id) {
    // Guide 3 has the bit 8. An id out of range has no bit, so it counts as not done and
    // `sendState` ignores it.
    return id >= 0 && id < kNoGuide ? std::uint32_t{1} << id : 0;
}

void send(Packet packet) {
    if (g_pNetMsgHandler) g_pNetMsgHandler->SendMsg(std::move(packet));
}

void allowTouches(Rect area, bool moves) {
    TouchDispatcher& touches = Director::instance().touches();
    touches.setFirstAllowedRect(area);
    touches.setSecondAllowedRect(TouchDispatcher::kNowhere);
    touches.setMovesEnabled(moves);
}

// A state that is still loading starts its guide before its scene runs.
Node* sceneOfCurrentState() {
    const IState* state = g_pStateMgr ? g_pStateMgr->current() : nullptr;
    return state && state->scene() ? state->scene() : runningScene();
}

}  // namespace

CLeadMgr::CLeadMgr() {
    send(Packet(msg::FinishedGuides));
}

void CLeadMgr::parseMsg(Packet& packet, std::uint8_t sub) {
    if (sub != msg::FinishedGuides.sub) return;
    const std::uint32_t mask = packet.readU32();
    // Read as zeros, a reply cut short would say that no guide is done and start each of them again.
    if (packet.wasShort()) return;
    m_doneMask = mask;
    m_maskReceived = true;
}

bool CLeadMgr::isLeadHasDone(TUTORIAL_LEAD_ID id) const {
    return (m_doneMask & bitOf(id)) != 0;
}

void CLeadMgr::sendState(TUTORIAL_LEAD_ID id) {
    // The message carries the whole mask. Sent before the server's mask is known, it would report
    // guides finished earlier as not done.
    if (!m_maskReceived || bitOf(id) == 0) return;
    m_doneMask |= bitOf(id);
    send(Packet(msg::SaveGuides).writeU32(m_doneMask));
}

void CLeadMgr::setCurrentId(TUTORIAL_LEAD_ID id) {
    if (!isRunning()) m_currentId = id;
}

bool CLeadMgr::isLeadTouchInRect(Point point) const {
    const auto found = m_steps.find(m_step);
    // With no guide running the map is empty, so touches pass.
    if (found == m_steps.end()) return true;
    const lead_obj& step = found->second;
    return (lead_obj::isUsed(step.target) ? step.target : step.highlight).contains(point);
}

void CLeadMgr::create(TUTORIAL_LEAD_ID id, int stepCount, int firstStep) {
    const bool stillToDo = bitOf(id) != 0 && !isLeadHasDone(id);
    Node* scene = sceneOfCurrentState();
    // An id set beforehand through `setCurrentId` passes even when its guide is done or has no
    // bit.
    if (id == kNoGuide || (!stillToDo && id != m_currentId) || isRunning() || !scene) return;

    m_currentId = id;
    m_stepCount = stepCount;
    // One before the first step, so that `isNextStep` accepts it: with `firstStep` 1 this is 0.
    m_step = firstStep - 1;
    m_overlay = scene->addChild(CLayerLead::create([] {
        // Uses `existing` because the overlay may be destroyed after the manager, which must not
        // be created again for that.
        if (CLeadMgr* manager = CSingleton<CLeadMgr>::existing()) manager->forgetGuide();
    }));
    allowTouches(TouchDispatcher::kNowhere, true);
    // A notice page would lie over the guide with no way to close it.
    if (Node* running = runningScene()) running->removeChildByTag(kNoticePageModal.tag);
}

void CLeadMgr::declare(TUTORIAL_LEAD_ID id, int step, Rect target, Rect dragEnd, Rect highlight, std::string text) {
    if (isRunning(id)) m_steps[step] = {target, dragEnd, highlight, std::move(text)};
}

void CLeadMgr::declare(TUTORIAL_LEAD_ID id, int step, Rect highlight, std::string_view textKey) {
    declare(id, step, {}, {}, highlight, getStringByName(textKey));
}

void CLeadMgr::funcDeclare(TUTORIAL_LEAD_ID id, int step, std::function<void()> onEnd) {
    // The step has to be declared first: without a record the callback is dropped, and a later
    // `declare` of the same step replaces the record along with it.
    if (lead_obj* record = findStep(id, step)) record->onEnd = std::move(onEnd);
}

lead_obj* CLeadMgr::findStep(TUTORIAL_LEAD_ID id, int step) {
    const auto found = m_steps.find(step);
    return isRunning(id) && found != m_steps.end() ? &found->second : nullptr;
}

bool CLeadMgr::isNextStep(TUTORIAL_LEAD_ID id, int step) const {
    return isAtStep(id, step - 1) && !m_stepShowing;
}

void CLeadMgr::next(TUTORIAL_LEAD_ID id, int step) {
    if (isNextStep(id, step)) showNextStep();
}

void CLeadMgr::nextWithMove(TUTORIAL_LEAD_ID id, int step) {
    if (!isNextStep(id, step)) return;
    showNextStep();
    // Must follow `showNextStep`, which switches moves off.
    Director::instance().touches().setMovesEnabled(true);
}

void CLeadMgr::nextWithCover(TUTORIAL_LEAD_ID id, int step, CoverTiming timing) {
    if (!isNextStep(id, step)) return;
    // Armed before the step is shown, because `nextState` checks whether the cover is visible.
    m_overlay->armCover(timing, [id] { guides().finish(id); });
    showNextStep();
}

void CLeadMgr::showNextStep() {
    lead_obj* record = findStep(m_currentId, ++m_step);
    // A step without a record, or one shown before, counts as reached but not as showing, so the
    // step after it can follow at once.
    m_stepShowing = record && !std::exchange(record->shown, true);
    allowTouches(m_overlay->nextState(m_stepShowing ? record : nullptr), false);
    // Reaching the last number closes the guide without waiting for a tap: with a count of 5, step
    // 5 ends it as soon as it is reached.
    if (m_step >= m_stepCount) onCloseClick();
}

void CLeadMgr::onCloseClick() {
    const auto_play_audio click(sound::kConfirm);
    // Has to come before the overlay is removed, since `forgetGuide` resets the current id that is
    // recorded here.
    sendState();
    // Leaving the scene can reset `m_overlay`, so a strong reference keeps the overlay alive for
    // the two calls below.
    const Ref<CLayerLead> overlay = m_overlay.lock();
    overlay->removeFromParent();
    // The touch that led here may keep the overlay alive, but the next guide must be able to start at once.
    overlay->reportGone();
}

void CLeadMgr::forgetGuide() {
    m_overlay.reset();
    m_steps.clear();
    m_currentId = kNoGuide;
    m_stepShowing = false;
    allowTouches(TouchDispatcher::kEverywhere, true);
}

void CLeadMgr::finish(TUTORIAL_LEAD_ID id, int step) {
    if (!isAtStep(id, step)) return;
    m_stepShowing = false;
    m_overlay->hideStep();
    // Before the callback, which may show the next step or complete the guide.
    allowTouches(TouchDispatcher::kNowhere, true);
    lead_obj* record = findStep(id, step);
    // The callback is moved out of the record first: it may close the guide, which clears
    // `m_steps` and would destroy the function while it runs.
    if (const auto runFunction = record ? std::exchange(record->onEnd, nullptr) : nullptr) runFunction();
}

void CLeadMgr::finish(TUTORIAL_LEAD_ID id) {
    if (!isRunning(id)) return;
    finish(id, m_step);
    onTouchOnly(*this);
}

void CLeadMgr::complete(TUTORIAL_LEAD_ID id) {
    finish(id);
    // The callback or a following step may already have closed the guide. Callbacks of the skipped
    // steps do not run.
    if (isRunning(id)) onCloseClick();
}

void CLeadMgr::arrowShow(TUTORIAL_LEAD_ID id, int step, int arrowSet, Rect rect, std::string_view text,
                         ArrowSide side) {
    if (isAtStep(id, step)) m_overlay->setArrowData(arrowSet, rect.center(), text, side);
}

void CLeadMgr::eftShow(TUTORIAL_LEAD_ID id, int step, Rect rect, GuideEffect kind) {
    lead_obj* record = isAtStep(id, step) ? findStep(id, step) : nullptr;
    // The flag lets a screen repeat this call without restarting the effect.
    if (record && !std::exchange(record->effectShown, true)) m_overlay->setEftData(rect.center(), kind);
}

void CLeadMgr::fingerShow(TUTORIAL_LEAD_ID id, int step, bool visible) {
    if (isAtStep(id, step)) m_overlay->showFinger(visible);
}

void CLeadMgr::setTextPosY(TUTORIAL_LEAD_ID id, int step, float y) {
    if (isAtStep(id, step)) m_overlay->setDialogPosY(y);
}

void CLeadMgr::setContinueVisible(TUTORIAL_LEAD_ID id, int step, bool visible) {
    if (isAtStep(id, step)) m_overlay->showContinueMark(visible);
}

}  // namespace kavo
