// Draws the icon of an equipment item or a blueprint onto a sprite of 74 x 74 points. The parts are tagged children
// that are kept from one call to the next, so a list can redraw its slots in place.
#pragma once

#include <cstdint>

#include "ui/layout/NodePtr.h"

namespace kavo {

class Sprite;
struct WeaponCell;
struct serverWeaponInfo;

enum EquipMark { kUnworn = 0, kWorn = 1, kWornByThisHero = 2 };

enum WeaponIconTag {
    kIconPicture = 1,
    kIconWornMark,
    kIconJob,
    kIconStars,
    kIconLevel,
    kIconSelection,
    kIconBlueprint
};

// Which picture stands for a row: some screens take the row's own icon name, others the one named after its id.
enum class WeaponPicture { RowIcon, TableId };

// The row's picture with its job badge in the lower left corner, as lists of rewards and drops show it.
Ref<Sprite> makeWeaponIconWithJob(const WeaponCell& row, WeaponPicture picture = WeaponPicture::RowIcon);

// An id that the equipment table lacks leaves the sprite as it is. The evolution stage does not show.
void reSetWeaponIcon(NodePtr sprite, std::uint32_t cellId, unsigned stage, unsigned level, EquipMark mark = kUnworn,
                     bool grey = false, bool selected = false);
// For the slots of the forge: without the worn mark and the level.
void reSetCompoundWeaponIcon(NodePtr sprite, std::uint32_t cellId, unsigned stage, unsigned level,
                             EquipMark mark = kUnworn, bool grey = false, bool selected = false);
// Replaces all that is on the sprite with a blueprint (tuzhi) or another bag item; an unknown class leaves it bare.
void reSetTuzhiIcon(NodePtr sprite, std::uint32_t classId, bool grey = false);

// `kWorn` when one of the player's heroes is the item's owner.
EquipMark equipMarkOf(const serverWeaponInfo& item);
// The icon of one of the player's items, with that mark.
void drawOwnedWeapon(NodePtr sprite, const serverWeaponInfo& item, bool grey = false, bool selected = false);

}  // namespace kavo
