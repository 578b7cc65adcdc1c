/*
 * Drives the partner slots through widgets of the layout that are found by tag, the first tag of a
 * kind plus the slot number. Binding comes first and hides the parts; showing then sets their
 * places and visibility from the player's level and the partners' uids. The icons are not in the
 * layout: they are created on each showing and replace those of the showing before.
 */
#include "roster/team/PartnerSlots.h"

#include "core/data/CMyInfo.h"
#include "roster/team/TeamSlots.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/SpriteNums.h"

namespace kavo {
namespace {

// Those of slot 0.
enum FirstTag { kButton = 1001, kHint = 1101, kLockCover = 1201, kEmptyFrame = 1301, kIcon = 6000 };

constexpr FirstTag kSlotParts[] = {kButton, kHint, kLockCover, kEmptyFrame};
constexpr unsigned kSlotsPerRow = 6;
constexpr float kSpacing = 77;

// The button of slot 3 has tag 1004. The layout's kinds lie 100 apart, so twelve slots do not run
// into the next kind.
int tagOf(FirstTag first, unsigned slot) {
    return first + static_cast<int>(slot);
}

Node& part(Node& screen, FirstTag first, unsigned slot) {
    return *widget(screen, tagOf(first, slot));
}

bool isPartnerUnlockByPos(unsigned slot) {
    return g_pMyInfo->level >= partnerSlotLevel(slot);
}

// The old number is removed first, since the cover is filled again on each showing and the numbers
// would pile up.
void setOpenLvByPos(Node& cover, unsigned slot) {
    cover.removeAllChildren();
    addAt(cover, SpriteNums::create(partnerSlotLevel(slot), "knight/team/littlePartner/%d.png", 12, 24),
          {.at = {25, 26}, .anchor = Point(0, 0.5f)});
}

// An open, empty slot shows button, frame and moving hint; an open, filled one shows just the
// button under its icon; a locked one shows the cover with its level and the hint.
void setPartnerType(Node& screen, unsigned slot, bool filled) {
    const bool open = isPartnerUnlockByPos(slot);
    part(screen, kButton, slot).setVisible(open);
    part(screen, kEmptyFrame, slot).setVisible(open && !filled);
    part(screen, kLockCover, slot).setVisible(!open);
    if (open) {
        showChooseHint(part(screen, kHint, slot), !filled);
    } else {
        part(screen, kHint, slot).setVisible(true);
        setOpenLvByPos(part(screen, kLockCover, slot), slot);
    }
}

void showIcon(Node& screen, unsigned slot, std::uint32_t uid, Point at) {
    screen.removeChildByTag(tagOf(kIcon, slot));
    addAt(screen, CAvtIcon::create(g_pMyInfo->GetObjectUnitInfoByid(uid)),
          {.at = at, .tag = tagOf(kIcon, slot), .scale = 0.7f});
}

}  // namespace

void bindPartnerSlots(Node& screen, const std::function<void(unsigned)>& onTap) {
    for (unsigned slot = 0; slot < kPartnerSlots; ++slot) {
        // The callback is captured by copy because the button keeps it after this function has
        // returned.
        bindButton(screen, tagOf(kButton, slot), [onTap, slot] { onTap(slot); });
        for (const FirstTag first : kSlotParts) part(screen, first, slot).setVisible(false);
    }
}

void hidePartnerIcons(Node& screen) {
    for (unsigned slot = 0; slot < kPartnerSlots; ++slot) {
        if (Node* icon = screen.getChildByTag(tagOf(kIcon, slot))) icon->setVisible(false);
    }
}

void showPartnerSlots(Node& screen, const Partners& partners) {
    // The second row appears once the first is wholly open, and keeps the layout's places.
    const bool twoRows = isPartnerUnlockByPos(kSlotsPerRow - 1);
    for (unsigned slot = 0; slot < (twoRows ? kPartnerSlots : kSlotsPerRow); ++slot) {
        const float shift = kSpacing * static_cast<float>(slot % kSlotsPerRow);
        float iconY = 555;
        if (slot < kSlotsPerRow) {
            // A single row sits at 590 and moves up to 626 to make room for the second. Slot 4
            // lies at x 356 in either case.
            const Point place(48 + shift, twoRows ? 626 : 590);
            for (const FirstTag first : kSlotParts) part(screen, first, slot).setPosition(place);
            iconY = twoRows ? 632 : 590;
        }
        setPartnerType(screen, slot, partners[slot] != 0);
        showIcon(screen, slot, partners[slot], {38 + shift, iconY});
    }
}

}  // namespace kavo
