// What the equipment screens have in common in showing an item.
#pragma once

#include <string_view>
#include <vector>

#include "equipment/serverWeaponInfo.h"
#include "ui/layout/FindWidget.h"

namespace kavo {

// Their buttons come before those in the rows of their lists.
inline constexpr int kEquipmentMenuPriority = -129;
// The colour of a figure that has risen, or would.
inline constexpr Color kGainColor{28, 230, 28};
// The screens have this many lines for an item's attributes.
inline constexpr std::size_t kAttributeLines = 2;

// The attributes for those lines: the first that items of this row have or gain.
std::vector<Attribute> shownAttributes(const WeaponCell& cell);
std::string_view attributePicture(Attribute attribute);

// The widgets of such a line.
struct FigureTags {
    int picture;
    int background;
    int value;
};
void showFigure(Node& root, const FigureTags& figure, bool visible);

// The attributes that the item has, in the order of its details, which mark them with smaller pictures.
std::vector<Attribute> detailAttributes(const serverWeaponInfo& item);
void setDetailPicture(NodePtr root, const TagPath& path, Attribute attribute);

// In the colour of its quality.
void setWeaponName(NodePtr root, const TagPath& path, const WeaponCell& cell);
// Who wears the item, or that no one does.
void setOwnerText(NodePtr root, const TagPath& path, const serverWeaponInfo& item);
// Gives each label the right-aligned box of a figure. Any other widget is left alone.
void setLabelRight(NodePtr root, std::initializer_list<int> tags);
// Takes a button away for good, whatever makes it visible later.
void moveOutOfSight(NodePtr root, const TagPath& path);

// The tip for an `EquipResult`, if it has one.
void showEquipRefusal(std::uint8_t result);
// Posts the item into the chat.
void shareWeapon(const serverWeaponInfo& item);
// Where the last step of a guide points; empty outside the main state.
Rect returnToMapRect();

}  // namespace kavo
