/*
 * Points at places on the screen with sprites and labels that are created once, in the
 * constructor, and afterwards only moved, shown or hidden. `show` picks the set by number and the
 * picture and offsets by side, using the same index for `kLooks` and the set's arrows.
 */
#include "ui/guide/GuideArrows.h"

#include <utility>

#include "render/Label.h"
#include "render/Sprite.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

struct ArrowLook {
    std::string_view picture;
    Point arrowOffset;
    Point labelOffset;
};

// By `ArrowSide`.
constexpr ArrowLook kLooks[] = {
    {"cg/system_help_bg2_0.png", {0, -38}, {0, -56}},
    {"cg/system_help_bg2_1.png", {0, 38}, {0, 56}},
    {"cg/system_help_bg2_3.png", {93, 0}, {111, 0}},
    {"cg/system_help_bg2_2.png", {-93, 0}, {-111, 0}},
};

constexpr TextStyle kLabelStyle{.size = 16, .color = kBlack, .box = {130, 28}, .valign = VerticalAlignment::Center};

}  // namespace

GuideArrows::GuideArrows() {
    for (ArrowSet& set : m_sets) {
        for (std::size_t side = 0; side < set.arrows.size(); ++side) {
            set.arrows[side] = addSprite(this, kLooks[side].picture);
        }
        set.label = addLabel(this, {}, kLabelStyle, {});
    }
    hideAll();
}

bool GuideArrows::show(int set, Point point, std::string_view text, ArrowSide side) {
    const auto index = static_cast<std::size_t>(side);
    // The set comes as a signed number, so negative values are refused before it becomes an index.
    if (set < 0 || std::cmp_greater_equal(set, m_sets.size()) || index >= std::size(kLooks)) return false;

    // The set's arrow for another side stays as it is until the step ends.
    const ArrowSet& shown = m_sets[static_cast<std::size_t>(set)];
    // Without a sprite for this side the label is still shown.
    if (Sprite* arrow = shown.arrows[index]) {
        arrow->setPosition(point + kLooks[index].arrowOffset);
        arrow->setVisible(true);
    }
    shown.label->setString(text);
    // With the first look, a point at (240, 320) puts the arrow at (240, 282) and the label at
    // (240, 264).
    shown.label->setPosition(point + kLooks[index].labelOffset);
    shown.label->setVisible(true);
    return true;
}

void GuideArrows::hideAll() {
    for (const Ref<Node>& part : getChildren()) part->setVisible(false);
}

}  // namespace kavo
