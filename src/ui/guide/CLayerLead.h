// The overlay that draws the steps of the running guide: the darkness with its hole, the finger, the text box, arrows
// and effects. `CLeadMgr` tells it what to show.
#pragma once

#include <optional>

#include "ui/ILayer.h"
#include "ui/guide/GuideEffects.h"

namespace kavo {

class CEftMoveAnim;
class CLayerLeadCover;
class GuideArrows;
class GuideFinger;
class Label;
class Spotlight;

class CLayerLead : public ILayer {
public:
    enum Tag { kSpotlight = 1, kFinger, kTextBox, kArrows, kContinueMark };

    // `onGone` runs once: when the overlay leaves the running scene, is destroyed or is asked to report it.
    static Ref<CLayerLead> create(std::function<void()> onGone) {
        return makeInitialized<CLayerLead>(std::move(onGone));
    }
    bool init(std::function<void()> onGone);
    ~CLayerLead() override { reportGone(); }
    void reportGone();

    // Shows the step, or nothing for null, and returns the part of the screen that may be touched.
    Rect nextState(const lead_obj* step);
    void hideStep();
    // Before `nextState`, for a step that ends on any tap.
    void armCover(CoverTiming timing, std::function<void()> onFinish);

    void setArrowData(int set, Point point, std::string_view text, ArrowSide side);
    void setEftData(Point point, GuideEffect kind);
    void setDialogPosY(float y);
    void showFinger(bool visible);
    void showContinueMark(bool visible) { m_continueMark->setVisible(visible); }

    void onExit() override;
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movementId) override;

private:
    void resetPicture();
    void setDlgVisible(bool visible);
    void keepDialogClearOf(const Rect& control);
    // Where the words and the panel behind them lie with the box at that height.
    Rect panelAt(float y) const;

    std::function<void()> m_onGone;
    Spotlight* m_spotlight = nullptr;
    CLayerLeadCover* m_cover = nullptr;
    CEftMoveAnim* m_demonstration = nullptr;
    GuideFinger* m_finger = nullptr;
    GuideArrows* m_arrows = nullptr;
    Node* m_textBox = nullptr;
    Label* m_text = nullptr;
    Node* m_continueMark = nullptr;
    std::optional<GuideEffects> m_effects;
};

}  // namespace kavo
