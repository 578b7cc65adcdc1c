// What the lists of the two friends dialogs share: rows that show a player, of which a tap opens one at a time.
#pragma once

#include <functional>

#include "social/RowTemplate.h"
#include "social/friendcell.h"

namespace kavo {

// The widgets of such a row. What its three details say differs from list to list.
enum PlayerRowTag {
    kRowPlate = 1,
    kRowHeadIcon = 2,
    kRowName = 3,
    kRowGoldDetail = 4,
    kRowFirstDetail = 5,
    kRowSecondDetail = 6,
    kRowVip = 12,
    kRowNamePlate = 23,
};

// With the player's name, head icon and VIP level filled in.
Ref<Sprite> makePlayerRow(const RowTemplate& look, const friendsearchcell& player);
void showLevel(Node& row, int tag, const friendsearchcell& player);
// In the first and the second detail.
void showFamilyAndLevel(Node& row, const friendsearchcell& player);
void setLabelRight(Node& row, int tag);

// A tap on a row then calls `setOpen` for every row of the list, with true for the tapped one.
void openRowsOnTap(TableView* list, std::function<void(Node& row, unsigned index, bool open)> setOpen);

}  // namespace kavo
