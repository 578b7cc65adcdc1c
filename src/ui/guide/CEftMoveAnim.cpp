/*
 * Shows the card gesture for 1.8 seconds: `start` adds a fresh preview and schedules an action
 * that calls `stop`, then the caller's callback.
 */
#include "ui/guide/CEftMoveAnim.h"

#include "actions/Actions.h"
#include "ui/guide/CEftMovePreview.h"

namespace kavo {
namespace {

constexpr int kTouchPriority = -10001;
constexpr float kSeconds = 1.8f;

}  // namespace

bool CEftMoveAnim::init() {
    setModal(kTouchPriority);
    setVisible(false);
    return LayerDlg::init();
}

void CEftMoveAnim::start(std::function<void()> onEnd) {
    // A restart first removes the earlier preview and its pending callback.
    stop();
    setVisible(true);
    addChild(CEftMovePreview::create(), 100);
    runAction(act::after(kSeconds, [this, onEnd = std::move(onEnd)] {
        stop();
        onEnd();
    }));
}

void CEftMoveAnim::stop() {
    stopAllActions();
    removeAllChildren();
    setVisible(false);
}

}  // namespace kavo
