/*
 * Draws one guide step at a time with child nodes that `init` builds once and `resetPicture` hides
 * before the next step is drawn. `nextState` fills them from the step record and hands back the
 * rectangle where the manager will allow touches. Arrows and effects come in later calls, and a
 * further `nextState` wipes them.
 */
#include "ui/guide/CLayerLead.h"

#include "actions/Actions.h"
#include "armature/BatchNodeManager.h"
#include "input/TouchDispatcher.h"
#include "ui/guide/CEftMoveAnim.h"
#include "ui/guide/CLayerLeadCover.h"
#include "ui/guide/GuideArrows.h"
#include "ui/guide/GuideFinger.h"
#include "ui/guide/Spotlight.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr int kOverlayZ = 2000;
constexpr Point kTextBoxHome{239, 400.5f};
constexpr Point kTapSignOffset{106, -117};
// The text box is high on the screen for whatever lies below the divide, and in its middle otherwise.
constexpr float kDivideY = 325;
constexpr float kHighTextY = 634;
constexpr float kMiddleTextY = 435;

constexpr TextStyle kTextStyle{.size = 18, .box = {430, 80}, .align = TextAlignment::Left, .font = "FZCQJT.ttf"};
constexpr Point kTextAt{233, 55};
// The panel that the words are written on reaches this far beyond their box.
constexpr float kPanelMargin = 16;

float overlap(const Rect& a, const Rect& b) {
    const Rect common = a.intersection(b);
    return common.width * common.height;
}

}  // namespace

bool CLayerLead::init(std::function<void()> onGone) {
    m_onGone = std::move(onGone);
    setZOrder(kOverlayZ);
    m_spotlight = addChild(makeRef<Spotlight>(), 0, kSpotlight);
    m_cover = addChild(CLayerLeadCover::create(), 10);
    m_demonstration = addChild(CEftMoveAnim::create(), 100);
    m_finger = addChild(makeRef<GuideFinger>(), 10, kFinger);
    m_arrows = addChild(makeRef<GuideArrows>(), 10, kArrows);
    m_textBox = addSprite(this, "cg/system_help_bg.png", {.at = kTextBoxHome, .z = 20, .tag = kTextBox});
    // The label is a child of the text box, so it moves and hides with it; `kTextAt` is relative
    // to the box.
    m_text = addLabel(m_textBox, {}, kTextStyle, {.at = kTextAt});
    m_continueMark = addSprite(this, "cg/linshi2.png", {.at = kDesignSize.center(), .z = 9, .tag = kContinueMark});
    m_continueMark->runAction(act::repeatForever(act::thereAndBack(act::fadeIn(0.7f))));

    const BatchLayerScope keepCurrentLayer;
    initAnimLayer("LayerLead");
    m_effects.emplace(*this);
    // Comes last because it uses the nodes built above and `m_effects`, which is empty until
    // `emplace`.
    resetPicture();
    return ILayer::init();
}

void CLayerLead::reportGone() {
    // The callback is taken out before it runs, so `onExit`, the destructor and the manager may
    // each report while the callback runs once, even if it leads back here.
    if (const auto onGone = std::exchange(m_onGone, nullptr)) onGone();
}

void CLayerLead::onExit() {
    ILayer::onExit();
    reportGone();
}

void CLayerLead::resetPicture() {
    m_spotlight->closeHole();
    m_finger->setVisible(false);
    m_arrows->hideAll();
    m_continueMark->setVisible(false);
    // Stopping also cancels the demonstration's pending callback, which would otherwise bring the
    // finger back during a later step.
    m_demonstration->stop();
    m_effects->hideAll();
    m_text->setString({});
    setDialogPosY(kTextBoxHome.y);
    setDlgVisible(false);
}

Rect CLayerLead::nextState(const lead_obj* step) {
    setVisible(true);
    resetPicture();
    if (!step) return TouchDispatcher::kEverywhere;

    m_text->setString(step->text);
    setDlgVisible(true);
    // Without a rectangle the highlight's centre is its corner, which keeps the box high.
    keepDialogClearOf(lead_obj::isUsed(step->area()) ? step->area() : Rect(step->highlight.center(), Size()));
    m_finger->pointAt(*step);

    const bool hasArea = lead_obj::isUsed(step->area());
    if (hasArea) m_spotlight->setCoverRect(step->area());
    // A visible cover means `armCover` was called for this step. The cover has to receive taps
    // anywhere, so the whole screen is allowed and the highlighted area serves as picture alone.
    if (m_cover->isVisible()) {
        if (m_textBox->isVisible()) m_effects->showTapSign();
        return TouchDispatcher::kEverywhere;
    }
    m_finger->setVisible(hasArea);
    return hasArea ? step->area() : TouchDispatcher::kEverywhere;
}

void CLayerLead::hideStep() {
    m_cover->disarm();
    setDlgVisible(false);
    setVisible(false);
}

void CLayerLead::armCover(CoverTiming timing, std::function<void()> onFinish) {
    m_cover->arm(timing, std::move(onFinish));
}

void CLayerLead::setDlgVisible(bool visible) {
    // A step without words shows no box, but its darkness still follows the flag. The text must
    // therefore be set before this call.
    m_textBox->setVisible(visible && !m_text->getString().empty());
    m_spotlight->setVisible(visible);
}

void CLayerLead::setArrowData(int set, Point point, std::string_view text, ArrowSide side) {
    // An unknown set or side draws nothing, and then the box stays where it is.
    if (m_arrows->show(set, point, text, side)) keepDialogClearOf(Rect(point, Size()));
}

void CLayerLead::setEftData(Point point, GuideEffect kind) {
    // Compares by declaration order: a kind inserted between these two in `GuideEffect` would hide
    // the finger as well.
    if (kind >= GuideEffect::Arrow && kind <= GuideEffect::ArrowOtherWay) showFinger(false);
    if (kind == GuideEffect::CardGesture) {
        showFinger(false);
        m_demonstration->start([this] { showFinger(true); });
    }
    m_effects->play(kind, point);
}

// The height that the divide gives, unless the panel would lie over more of the control there than at the other one:
// a box over the control that its step asks the player to tap hides what the step is about.
void CLayerLead::keepDialogClearOf(const Rect& control) {
    const float byDivide = control.center().y < kDivideY ? kHighTextY : kMiddleTextY;
    const float other = byDivide == kHighTextY ? kMiddleTextY : kHighTextY;
    // On equal overlap the height given by the divide wins.
    setDialogPosY(overlap(panelAt(other), control) < overlap(panelAt(byDivide), control) ? other : byDivide);
}

Rect CLayerLead::panelAt(float y) const {
    const Size box = m_textBox->getContentSize();
    // Goes from the box's centre to its lower left corner, then to the middle of the words. The
    // panel around that point is 430 + 32 = 462 wide and 80 + 32 = 112 high.
    const Point words = Point(kTextBoxHome.x - box.width / 2, y - box.height / 2) + kTextAt;
    const Size panel(kTextStyle.box.width + 2 * kPanelMargin, kTextStyle.box.height + 2 * kPanelMargin);
    return {words.x - panel.width / 2, words.y - panel.height / 2, panel.width, panel.height};
}

void CLayerLead::setDialogPosY(float y) {
    m_textBox->setPositionY(y);
    // The tap sign is not a child of the box, so it has to be moved along: with the box at home it
    // lies at (345, 283.5).
    m_effects->placeTapSign(m_textBox->getPosition() + kTapSignOffset);
}

void CLayerLead::showFinger(bool visible) {
    m_finger->setVisible(visible);
}

void CLayerLead::callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) {
    m_effects->onMovementEvent(anim, type, movementId);
}

}  // namespace kavo
