/*
 * Lays the pages side by side, 480 apart, and slides the whole strip by drag or arrow. A touch
 * that begins in the drag area records its start, moves shift the pages with the finger and note a
 * pending step, and the end commits that step. A cancelled touch goes back to the current page.
 * Arrow clicks and touches meet in settleOn, the one place that changes m_current, from which
 * restingX and hasPage derive positions and limits.
 */
#include "world/dispatch/PagedScreen.h"

#include "actions/Actions.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/NewMarker.h"
#include "world/dispatch/CCSpriteEx.h"

namespace kavo {
namespace {

constexpr int kTitle = 123654;  // above the layout's tag base
constexpr int kTitleEffectZ = 2;
constexpr int kPageZ = 4;
constexpr float kBaseX = 215;
constexpr float kPageWidth = 480;
constexpr float kSwipeDistance = 50;
constexpr float kSlideSeconds = 0.2f;
constexpr float kArrowPulse = 1.3f;

}  // namespace

void PagedScreen::buildPagedScreen(const ScreenLayout& layout, const PageStrip& strip) {
    buildScreen(layout);
    addTitleEffect(kTitleEffectZ);
    setTextKey(this, layout.tagBase + kTitle, "dishezuorenwu");

    m_strip = strip;
    for (int index = 0; index < strip.pages; ++index) {
        CCSpriteEx* page = m_pages.emplace_back(addChild(CCSpriteEx::create(), kPageZ));
        page->setPosition({restingX(index), strip.y});
        page->setClipRect(strip.clip);
    }
    // Step -1 binds the tag leftArrow itself and step 1 the tag after it. The buttons get no sound
    // of their own, since onArrowClick plays one only when there is a page to turn to.
    for (const int step : {-1, 1}) {
        const auto turn = [this, step] { onArrowClick(step); };
        pulse(*bindButton(this, strip.leftArrow + (step > 0), turn, sound::kNone), kArrowPulse);
    }
    showArrows();
}

Node* PagedScreen::page(int index) const {
    return m_pages.at(index);
}

float PagedScreen::restingX(int index) const {
    // With page 1 current, page 0 rests at 215 - 480 = -265, page 1 at 215 and page 2 at 695.
    return kBaseX + static_cast<float>(index - m_current) * kPageWidth;
}

bool PagedScreen::ccTouchBegan(const Touch& touch) {
    // Reset for touches outside the drag area too, so that touchTurnedPage speaks of the latest
    // touch. Without a start position the moves shift no page.
    m_flipped = false;
    m_pendingStep = 0;
    m_dragStartX.reset();
    if (m_strip.dragArea.contains(touch.location)) m_dragStartX = touch.location.x;
    return LayerDlg::ccTouchBegan(touch);
}

void PagedScreen::ccTouchMoved(const Touch& touch) {
    if (m_dragStartX) {
        const float distance = touch.location.x - *m_dragStartX;
        for (int index = 0; index < m_strip.pages; ++index) {
            // A slide that settleOn started may still be running and would pull the page away from
            // the finger.
            m_pages[index]->stopAllActions();
            m_pages[index]->setPositionX(restingX(index) + distance);
        }
        // A drag of -60 gives 1, one of 60 gives -1, and exactly 50 either way still gives 0.
        const int step = (distance < -kSwipeDistance) - (distance > kSwipeDistance);
        // A drag that has once gone far enough has turned the page for the button that it began on, even when it
        // comes back; one towards a page that does not exist has not.
        m_flipped = hasPage(m_current + step) && (m_flipped || step != 0);
        // Unlike m_flipped, this follows the finger back: returning to within 50 of the start
        // cancels the turn.
        m_pendingStep = hasPage(m_current + step) ? step : 0;
    }
    LayerDlg::ccTouchMoved(touch);
}

void PagedScreen::ccTouchEnded(const Touch& touch) {
    settleOn(m_current + std::exchange(m_pendingStep, 0));
    LayerDlg::ccTouchEnded(touch);
}

void PagedScreen::ccTouchCancelled(const Touch& touch) {
    settleOn(m_current);
    LayerDlg::ccTouchCancelled(touch);
}

void PagedScreen::onArrowClick(int step) {
    if (!hasPage(m_current + step)) return;
    playSound(sound::kConfirm);
    settleOn(m_current + step);
}

void PagedScreen::settleOn(int index) {
    // Must come before the loop, because restingX measures from m_current.
    m_current = index;
    for (int each = 0; each < m_strip.pages; ++each) {
        m_pages[each]->stopAllActions();
        m_pages[each]->runAction(act::moveTo(kSlideSeconds, {restingX(each), m_strip.y}));
    }
    showArrows();
    onPageSettled();
}

void PagedScreen::showArrows() {
    showWidget(this, m_strip.leftArrow, hasPage(m_current - 1));
    showWidget(this, m_strip.leftArrow + 1, hasPage(m_current + 1));
}

}  // namespace kavo
