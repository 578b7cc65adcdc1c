/*
 * Lays a slow pulse of light over the four direction buttons and passes the tapped direction to
 * g_pDragonMain. One number serves as direction, widget tag and, counted from kEast, picture
 * index, so the layout's tags and the picture list have to change together.
 */
#include "dragoncity/map/CDragonEnter.h"

#include "actions/Actions.h"
#include "dragoncity/CDragonMain.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

// A button's tag is its direction.
constexpr int kHint = 6;

// Ordered by direction from kEast on, because init() picks an entry by face - kEast.
constexpr std::string_view kGlowPictures[kFaceCount]{
    "dragon/dragonenter/map_easternarea.png", "dragon/dragonenter/map_southernarea.png",
    "dragon/dragonenter/map_westwardarea.png", "dragon/dragonenter/map_northernarea.png"};

constexpr int kMenuZ = 100;
constexpr int kPriority = -4999;
// Leaves the main bar free, so that the player can still go elsewhere.
constexpr Rect kShield{0, 100, 480, 800};
constexpr float kHalfPulse = 0.6f;

// The glow is the button's child, so it moves with it. It starts invisible, and one pulse lasts
// 1.2 seconds: 0.6 up to opacity 100 and 0.6 back to 0.
void addGlow(MenuItem* button, std::string_view picture) {
    Sprite* glow = addSprite(button, picture, corner(0, 0));
    glow->setOpacity(0);
    glow->setBlendFunc(kAdditiveBlend);
    glow->runAction(act::repeatForever(act::sequence({act::fadeTo(kHalfPulse, 100), act::fadeTo(kHalfPulse, 0)})));
}

}  // namespace

bool CDragonEnter::init() {
    buildScreen({.file = "dragon/dragonenter/dragonenter.xml",
                 .animLayer = "DragonEnter",
                 .menuZ = kMenuZ,
                 .background = kWindowBackground});
    setModal(kPriority, kShield);

    for (int face = kEast; face <= static_cast<int>(kNorth); ++face) {
        auto* button = widget<MenuItem>(menu(), face);
        onTap(button, OnBtnClick, sound::kNone);
        addGlow(button, kGlowPictures[face - kEast]);
    }

    Node* hint = widget(this, kHint);
    // One above the menu, so that the buttons do not cover the hint.
    hint->setZOrder(kMenuZ + 1);
    hint->runAction(act::repeatForever(act::sequence({act::scaleTo(kHalfPulse, 1), act::scaleTo(kHalfPulse, 1.1f)})));
    return true;
}

// Call it after init(), which builds the buttons. A value that isFace() rejects leaves the buttons
// as they are.
void CDragonEnter::setBurnFace(std::uint32_t face) {
    if (isFace(face)) widget<MenuItem>(menu(), static_cast<int>(face))->setEnabled(false);
}

void CDragonEnter::OnBtnClick(const Node& sender) {
    g_pDragonMain->FirstEnterArea({.area = static_cast<std::uint32_t>(sender.getTag()), .ring = kOuterRing});
}

}  // namespace kavo
