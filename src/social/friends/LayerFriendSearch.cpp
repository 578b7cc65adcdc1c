/*
 * Runs the search dialog, which keeps two lists of players: those the server recommends and those
 * found by name. Both are asked for with the same message, and an empty name stands for
 * recommendations; the reply repeats the name, which tells onSearchReply which list to replace.
 * Each change ends in refalshUI, which rebuilds both tables. A tap opens a row and shows its add
 * button, whose request is answered in onAddReply.
 */
#include "social/friends/LayerFriendSearch.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "social/FriendMessages.h"
#include "social/OffScreen.h"
#include "social/friends/PlayerRows.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "widgets/EditBox.h"

namespace kavo {
namespace {

constexpr int kMaxNameLength = 15;

bool checknameisfriend(const std::string& name) {
    return findRow(g_pMyInfo->friends, &friendcell::name, name) != nullptr;
}

void askForRecommendations() {
    sendWithCircle(friendRequest(msg::SearchFriends, ""));
}

void onrandTianjiaClicked(const std::string& name) {
    sendWithCircle(friendRequest(msg::AddFriend, name));
}

// A search by name may find the player.
void onctrlTianjiaClicked(const std::string& name) {
    // The server is not asked when players pick themselves. Recommended rows call
    // onrandTianjiaClicked directly and skip this check.
    if (name == g_pMyInfo->name) {
        showTip("self_friend");
    } else {
        onrandTianjiaClicked(name);
    }
}

}  // namespace

bool LayerFriendSearch::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "friendlist/friendsearch.xml", .animLayer = "LayerFriendSearch", .menuZ = 4});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    setTextKey(this, kTitle, "qmv_dlg_titlename_3");
    addTitleEffect(3);
    bindButtons();
    prepareTables();
    // Has to come before switchTableView, which uses m_nameBox without a check for null.
    addNameBox();

    switchTableView(Tab::Recommended);
    askForRecommendations();
    return true;
}

void LayerFriendSearch::bindButtons() {
    bindCloseButton(this, kBackButton);
    bindButton(this, kRecommendedButton, [this] { switchTableView(Tab::Recommended); });
    bindButton(this, kByNameButton, [this] { switchTableView(Tab::ByName); });
    bindButton(this, kSearchButton, [this] { onSearchClick(); });
    bindButton(this, kRefreshButton, [this] { onreflashClicked(); });
}

void LayerFriendSearch::prepareTables() {
    auto* recommended = widget<TableView>(this, kRecommendedTable);
    auto* found = widget<TableView>(this, kFoundTable);
    // Both tables make their rows from this one template, taken from the recommended table.
    m_row.takeFrom(recommended, {.sprites = {kRowPlate, kRowHeadIcon, kRowNamePlate, kRowVip, kAddPlate},
                                 .labels = {kRowName, kRowGoldDetail, kRowFirstDetail, kRowSecondDetail},
                                 .buttons = {kAddButton}});
    // The found table starts without rows, as nothing has been searched for yet.
    setRows(found, {});
    openRowsOnTap(recommended, [this](Node& row, unsigned i, bool open) {
        // The row's index is used as the player's index. This holds because refalshUI fills the
        // table in the order of the vector right after any change, and because openRowsOnTap
        // passes over blank rows, which have no player.
        setRowOpen(row, m_recommended[i], open, m_recommendedAddPlace);
    });
    openRowsOnTap(found,
                  [this](Node& row, unsigned i, bool open) { setRowOpen(row, m_found[i], open, m_foundAddPlace); });
}

// An open row shows its add button where the first opened row had it, off the screen for a friend.
void LayerFriendSearch::setRowOpen(Node& row, const friendsearchcell& player, bool open,
                                   std::optional<Point>& addPlace) {
    showWidget(row, kRowFirstDetail, !open);
    showWidget(row, kAddPlate, open);
    Node* add = widget(row, kAddButton);
    add->setVisible(open);
    if (!open) return;
    // Noted before the first move, or the place off the screen could be taken for the button's
    // own. One place serves the whole list, since its rows share a template.
    if (!addPlace) addPlace = add->getPosition();
    add->setPosition(checknameisfriend(player.name) ? kOffScreen : *addPlace);
}

void LayerFriendSearch::addNameBox() {
    m_nameBox = addAt(this, EditBox::create({227, 24}, NineSlice::create("empty.png")), {.at = {228, 564}});
    m_nameBox->setPlaceHolder(" ");
    m_nameBox->setFontColor(kWhite);
    m_nameBox->setPlaceholderFontColor({128, 128, 128});
    m_nameBox->setMaxLength(kMaxNameLength);
}

void LayerFriendSearch::switchTableView(Tab tab) {
    const bool byName = tab == Tab::ByName;
    setPicture(this, kRecommendedPicture,
               byName ? "friendlist/social_friend_tab_auto.png" : "friendlist/social_friend_tab_auto2.png");
    setPicture(this, kByNamePicture,
               byName ? "friendlist/social_friend_tab_madd2.png" : "friendlist/social_friend_tab_madd.png");
    for (const int tag : {kRecommendedTable, kRefreshButton}) m_places.place(widget(this, tag), !byName);
    m_places.place(widget(this, kFoundTable), byName);
    for (const int tag : {kNameBackground, kSearchButton}) showWidget(this, tag, byName);
    m_nameBox->setVisible(byName);
    // The name box is moved as well as hidden, and has a place off the screen of its own, unlike
    // the tables.
    m_places.place(m_nameBox, byName, kEditBoxOffScreen);
}

void LayerFriendSearch::refalshUI() {
    // Players who have become friends drop out of the recommendations. Those found by name stay
    // listed, and setRowOpen keeps the add button away from them.
    std::erase_if(m_recommended, [](const friendsearchcell& player) { return checknameisfriend(player.name); });
    fillTable(kRecommendedTable, m_recommended);
    fillTable(kFoundTable, m_found);
}

void LayerFriendSearch::fillTable(Tag table, const Players& players) {
    // Chosen once per table and copied into each row's handler, together with the player's name.
    const auto invite = table == kFoundTable ? onctrlTianjiaClicked : onrandTianjiaClicked;
    fillList(widget<TableView>(this, table), players, [this, invite](const friendsearchcell& player) {
        Ref<Sprite> row = makePlayerRow(m_row, player);
        showFamilyAndLevel(*row, player);
        bindButton(row, kAddButton, [invite, name = player.name] { invite(name); });
        // New rows start closed: the first detail shows, and the add button and its plate are
        // hidden, just as setRowOpen leaves a closed row.
        showWidget(row, kRowFirstDetail, true);
        for (const int tag : {kAddPlate, kAddButton}) hideWidget(row, tag);
        return row;
    });
}

void LayerFriendSearch::onSearchClick() {
    // An empty name must not be sent, because the server's answer would count as recommendations
    // and replace that list.
    if (m_nameBox->getText().empty()) {
        showTip("dlg_search_condi");
    } else {
        sendWithCircle(friendRequest(msg::SearchFriends, m_nameBox->getText()));
    }
}

void LayerFriendSearch::onreflashClicked() {
    // Keeps the tip about a refresh from showing for the request that init sends. Once set, the
    // flag stays set.
    m_refreshAsked = true;
    askForRecommendations();
}

void LayerFriendSearch::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::SearchFriends: onSearchReply(packet); break;
        case msg::AddFriend: onAddReply(packet); break;
        // A message for others must not hide the circle, as a request of this dialog may still be
        // waiting.
        default: return;
    }
    circlescene::hidecircle();
}

void LayerFriendSearch::onSearchReply(Packet& packet) {
    FriendSearchReply reply = readFriendSearch(packet);
    if (reply.query.empty()) {
        m_recommended = std::move(reply.players);
        if (m_refreshAsked) showTip("refresh_succeed");
    } else {
        m_found = std::move(reply.players);
        // An empty result still replaces the former one, so the table is cleared along with the
        // tip.
        if (m_found.empty()) showTip("dlg_no_friend");
    }
    refalshUI();
}

void LayerFriendSearch::onAddReply(Packet& packet) {
    const std::uint8_t result = readFriendReply(packet).result;
    if (const std::string_view key = addFriendTipKey(result); !key.empty()) showTip(key);
    // After these results a player may have become a friend, so the recommendations are sifted
    // again. Other results leave both tables, and any open row, as they are.
    if (result == kRequestSent || result == kAlreadyFriends || result == kNowFriends) refalshUI();
}

}  // namespace kavo
