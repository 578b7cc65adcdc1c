/*
 * Shows a main column of entries and a help column, and swaps them by sliding one out and the
 * other in. Each entry's tag is its column's first tag plus its index, so binding, visibility and
 * sliding all work by counting from that tag. A slide sets a lock that update() counts down, and
 * entries bound through bindEntry ignore taps until it reaches zero. A tap then opens a child
 * page, shows the help column, opens the announcement or calls an account service.
 */
#include "main/system/CLayerSystem.h"

#include <algorithm>

#include "actions/Actions.h"
#include "core/login/LayerLoginNewWeb.h"
#include "core/platform/AppShell.h"
#include "core/platform/ShellValues.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/stones/CLayerStone.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/lobby/FeatureGates.h"
#include "main/system/CLayerSetting.h"
#include "main/system/CLayerSystemWXShare.h"
#include "shop/gifts/CLayerCDKey.h"
#include "ui/Modal.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/Buttons.h"
#include "ui/layout/SetWidgets.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

enum Tag {
    kTagBase = 60000,
    kMainColumn = 60019,
    kHelpColumn = 60050,
    // Shares its value with kHelpColumn, which makes the two reviews entries 0 and 1 of the help
    // column, with tags 60050 and 60051.
    kStrengthenReview = kHelpColumn,
    kStonesReview,
    kTitle = 61001,
    kHelpBackButton,
    kCloseButton,
};

// The values are offsets from kMainColumn and must match the layout: kAnnouncement is 5, so its
// tag is 60024. Offset 4 has no name.
enum Entry { kSettings, kHelp, kGiftCode, kShare, kAnnouncement = 5, kSwitchAccount, kRealName, kAntiAddiction };

constexpr int kColumnLength = 10;
constexpr int kPageZ = 2;

bool isOffered(int entry) {
    // The three account services, 6 to 8, appear on one channel only. Offsets 2, 3, 4 and 9 give
    // false on every channel.
    if (entry >= kSwitchAccount && entry <= kAntiAddiction) return g_channel == kChannel360;
    return entry == kSettings || entry == kHelp || entry == kAnnouncement;
}

// Takes a pointer to a member function so that one channel check serves all the account services.
// On another channel the call does nothing.
void callChannel(void (AppShell::*service)()) {
    if (g_channel == kChannel360) (appShell().*service)();
}

}  // namespace

bool CLayerSystem::init() {
    buildScreen({.file = "system/system.xml",
                 .animLayer = "LayerSystem",
                 .tagBase = kTagBase,
                 .menuZ = 2,
                 .background = {0, 0, 0, 255}});
    addTitleEffect();
    setTextKey(this, kTitle, "qmv_dlg_titlename_7");

    for (int entry = 0; entry < kColumnLength; ++entry) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        bindEntry(kMainColumn + entry, [this, entry] { OnBtnClick(entry); });
        showWidget(this, kMainColumn + entry, isOffered(entry));
    }
    // The review entries are bound only if the layout has them.
    if (findWidget(this, kStrengthenReview)) {
        bindEntry(kStrengthenReview, [this] { OnYindaoClick(kReviewWeaponStrengthen, kStrengthenGateMap); });
    }
    if (findWidget(this, kStonesReview)) {
        bindEntry(kStonesReview, [this] { OnYindaoClick(kReviewStones, kStonesGateMap); });
    }
    // Bound directly and not through bindEntry, so it works even during a slide. It stays hidden
    // until the help column is shown.
    bindButton(
        this, kHelpBackButton, [this] { showHelp(false); }, sound::kCancel)
        ->setVisible(false);
    bindCloseButton(this, kCloseButton);
    return true;
}

void CLayerSystem::bindEntry(int tag, std::function<void()> action) {
    const auto unlessSliding = [this, action = std::move(action)] {
        if (m_slideLock > 0) return;
        const auto_play_audio click(sound::kConfirm);
        action();
    };
    // The button itself gets no sound, because it would also be heard on a tap that the lock
    // rejects. The wrapper above makes the sound once the lock has been checked.
    bindButton(this, tag, unlessSliding, sound::kNone);
}

void CLayerSystem::onEnter() {
    LayerDlg::onEnter();
    slideIn(kMainColumn);
}

void CLayerSystem::update(float dt) {
    // Stops at zero, so a long frame can't leave a negative remainder.
    m_slideLock = std::max(0.0f, m_slideLock - dt);
    LayerDlg::update(dt);
}

void CLayerSystem::OnBtnClick(int entry) {
    switch (entry) {
        case kSettings: addChild(CLayerSetting::create(), kPageZ); break;
        case kHelp: showHelp(true); break;
        case kGiftCode: addChild(CLayerCDKey::create()); break;
        case kShare: addChild(CLayerSystemWXShare::create(), 10); break;
        case kAnnouncement: openOnScene(LayerLoginNewWeb::create(getAnnouncementRealUrl()), kNoticePageModal); break;
        case kSwitchAccount: callChannel(&AppShell::androidSdkSwitchAccout); break;
        case kRealName: callChannel(&AppShell::androidSdkRealNameRegister); break;
        case kAntiAddiction: callChannel(&AppShell::androidSdkAntiAddictionQuery); break;
        default: break;
    }
}

void CLayerSystem::OnYindaoClick(TUTORIAL_LEAD_ID review, std::uint32_t gateMap) {
    // A guide that is already current is kept; the review becomes current only when there is none.
    if (guides().currentId() == kNoGuide) guides().setCurrentId(review);
    // True means the feature doesn't open. The current guide is then cleared, so the review set
    // just above doesn't stay active without its page.
    if (CLayerLobby2::opentip(gateMap)) {
        if (guides().currentId() > kNoGuide) guides().setCurrentId(kNoGuide);
        return;
    }
    if (review == kReviewWeaponStrengthen)
        addChild(CDlgWeaponReplaceSel::create(0, CDlgWeaponReplaceSel::kHub), kPageZ);
    if (review != kReviewStones) return;
    if (auto* stones = addChild(CLayerStone::create(), kPageZ)) stones->refreshAnimLayer();
}

// The close and back buttons are never shown together. The main column leaves to the left and the
// help column to the right, each by a full design width.
void CLayerSystem::showHelp(bool shown) {
    showWidget(this, kHelpBackButton, shown);
    showWidget(this, kCloseButton, !shown);
    if (shown) {
        slideOut(kMainColumn, -kDesignSize.width);
        slideIn(kHelpColumn);
    } else {
        slideIn(kMainColumn);
        slideOut(kHelpColumn, kDesignSize.width);
    }
}

// The moves must end at x 240, where slideOut starts: 720 - 500 + 20 = 240. The entry overshoots
// to 220 and settles back within 0.25 seconds. Changing one distance means adjusting the others.
void CLayerSystem::slideIn(int firstTag) {
    slide(firstTag, 720, [] { return act::sequence({act::moveBy(0.1f, {-500, 0}), act::moveBy(0.15f, {20, 0})}); });
}

void CLayerSystem::slideOut(int firstTag, float distance) {
    slide(firstTag, 240, [distance] { return act::moveBy(0.1f, {distance, 0}); });
}

void CLayerSystem::slide(int firstTag, float startX, const std::function<Ref<Action>()>& motion) {
    // Set afresh, not added to, so the two slides of showHelp together still lock for half a
    // second.
    m_slideLock = 0.5f;
    for (int i = 0; i < kColumnLength; ++i) {
        Node* entry = findWidget(menu(), firstTag + i);
        // A column may have fewer than ten entries. A gap is skipped but still counts towards the
        // delay of those after it.
        if (!entry) continue;
        // The back button ignores the lock, and two slides at once would leave the entry off its place.
        entry->stopAllActions();
        entry->setPositionX(startX);
        // Entries start 0.05 seconds apart, so the third starts after 0.1 seconds. The motion is
        // built anew for each entry, so that no two share an action.
        entry->runAction(act::sequence({act::delay(static_cast<float>(i) * 0.05f), motion()}));
    }
}

}  // namespace kavo
