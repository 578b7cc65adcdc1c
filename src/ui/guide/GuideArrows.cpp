#include "ui/guide/GuideArrows.h"

#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr int kSetCount = 2;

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

bool GuideArrows::show(int set, Point point, std::string_view text, ArrowSide side) {
    const auto index = static_cast<std::size_t>(side);
    if (set < 0 || set >= kSetCount || index >= std::size(kLooks)) return false;

    const ArrowLook& look = kLooks[index];
    removeChildByTag(set);
    Node* arrow = addAt(this, Node::create(), {.at = point, .tag = set});
    addSprite(arrow, look.picture, {.at = look.arrowOffset});
    addLabel(arrow, text, kLabelStyle, {.at = look.labelOffset});
    return true;
}

}  // namespace kavo
