// Finds new friends, among the players that the server recommends or by name.
#pragma once

#include <optional>

#include "social/OffScreen.h"
#include "social/RowTemplate.h"
#include "social/friendcell.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class EditBox;

class LayerFriendSearch : public LayerDlg, public DlgBase {
public:
    enum Tag {
        kBackButton = 1,
        kRefreshButton = 2,
        kRecommendedTable = 57,
        kFoundTable = 77,
        kRecommendedButton = 102,
        kByNameButton = 103,
        kRecommendedPicture = 104,
        kByNamePicture = 105,
        kNameBackground = 110,
        kSearchButton = 111,
        kTitle = 3028,
    };
    // Tags inside a row, apart from those of the dialog in Tag. The plate is shown and hidden
    // together with the button.
    enum RowTag { kAddButton = 7, kAddPlate = 13 };

    static Ref<LayerFriendSearch> create() { return makeInitialized<LayerFriendSearch>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    using Players = std::vector<friendsearchcell>;
    enum class Tab { Recommended, ByName };

    void bindButtons();
    void prepareTables();
    void addNameBox();
    void switchTableView(Tab tab);
    void refalshUI();
    void fillTable(Tag table, const Players& players);
    // Works on its arguments alone, so that both tables can share it, each passing its own place
    // for the add button.
    static void setRowOpen(Node& row, const friendsearchcell& player, bool open, std::optional<Point>& addPlace);

    void onSearchClick();
    void onreflashClicked();
    void onSearchReply(Packet& packet);
    void onAddReply(Packet& packet);

    // Row n of each table shows player n of its vector, so a change to either vector has to be
    // followed by refalshUI.
    Players m_recommended;
    Players m_found;
    RowTemplate m_row;
    // Null until addNameBox has run.
    EditBox* m_nameBox = nullptr;
    OffScreenPlaces m_places;
    // Empty until a row of that list is first opened, then kept for all its rows.
    std::optional<Point> m_recommendedAddPlace;
    std::optional<Point> m_foundAddPlace;
    // True from the first tap on the refresh button.
    bool m_refreshAsked = false;
};

}  // namespace kavo
