/*
 * Makes and fills the player rows of both friends dialogs and handles taps on them. makePlayerRow
 * copies a template and sets what all lists share; the callers then add the details and buttons of
 * their own list.
 */
#include "social/friends/PlayerRows.h"

#include "shop/vip/VipProgress.h"
#include "social/PlayerPictures.h"
#include "ui/layout/LabelBox.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TextTable.h"

namespace kavo {

Ref<Sprite> makePlayerRow(const RowTemplate& look, const friendsearchcell& player) {
    Ref<Sprite> row = look.makeRow();
    setText(row, kRowName, player.name);
    setPicture(row, kRowHeadIcon, headIconPicture(player.headIcon));
    setPicture(row, kRowVip, vipLevelPicture(player.vipLevel));
    setLabelRight(*row, kRowGoldDetail);
    return row;
}

void showLevel(Node& row, int tag, const friendsearchcell& player) {
    setText(row, tag, formatText("Lv.%d", player.level));
}

void showFamilyAndLevel(Node& row, const friendsearchcell& player) {
    setLabelRight(row, kRowFirstDetail);
    setLabelRight(row, kRowSecondDetail);
    setText(row, kRowFirstDetail, player.familyName.empty() ? getStringByName("family_name_none") : player.familyName);
    showLevel(row, kRowSecondDetail, player);
}

void setLabelRight(Node& row, int tag) {
    setLabelBox(row, tag, {150, 25}, TextAlignment::Right, VerticalAlignment::Center);
}

void openRowsOnTap(TableView* list, std::function<void(Node& row, unsigned index, bool open)> setOpen) {
    CTableViewDelegate* rows = rowsOf(list);
    rows->SetTableSelector([rows, setOpen = std::move(setOpen)](TableViewCell& tapped) {
        for (unsigned index = 0; index < rows->GetCounts(); ++index) {
            Node& row = *rows->GetItem(index);
            // A blank row has no widgets to switch and no player behind its index. With three
            // players, index 3 is blank: tapping it opens nothing and closes the other rows.
            // Tapping an open row leaves it open.
            const bool isBlank = row.getChildren().empty();
            if (!isBlank) setOpen(row, index, index == tapped.getIdx());
        }
    });
}

}  // namespace kavo
