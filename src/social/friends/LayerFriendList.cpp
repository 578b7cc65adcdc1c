/*
 * Runs the friends dialog: fills its three tables, sends what the player's taps ask for and takes
 * the server's answers. Friends and requests are drawn from g_pMyInfo, gifts from m_gifts, a copy
 * that onFriendList collects anew. Taps on row buttons mostly only send a message; PaserMsg passes
 * the reply to a handler, which shows a tip and has the tables rebuilt through
 * refreshAfterReplies. Apart from this, a timer writes the time left into the gift rows and uses
 * up gifts that have run out.
 */
#include "social/friends/LayerFriendList.h"

#include "base/Clock.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "main/CStateMain.h"
#include "roster/team/CLayerSouls.h"
#include "social/FriendMessages.h"
#include "social/friends/LayerFriendSearch.h"
#include "social/friends/PlayerRows.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

using enum LayerFriendList::FriendButton;
using enum LayerFriendList::RequestButton;

// This is 0.7 seconds, shorter than one step of the countdown, so that at an even frame rate no
// second is skipped.
constexpr float kCountdownPeriod = 21.0f / 30;

// A list that has any players ends with a blank row.
template <class RowMaker>
void fillTable(TableView* table, const std::vector<friendcell>& players, const RowTemplate& look, RowMaker rowFor) {
    std::vector<Ref<Node>> rows;
    rows.reserve(players.size() + 1);
    for (const friendcell& player : players) rows.push_back(rowFor(player));
    // Three players give four rows, while an empty list stays without any. Code that walks the
    // rows must therefore expect one more row than there are players.
    if (!rows.empty()) rows.push_back(look.makeBackground());
    setRows(table, rows);
}

MenuItem* addStaminaButton(Node& row, std::string_view picture, std::string_view disabledPicture, TapHandler handler) {
    // The menu and its button carry the same tag. A lookup of kStamina in the row gives the menu,
    // which setFriendRowOpen switches without touching the button's own state.
    Menu* menu = addAt(row, Menu::create(), {.at = {385, 50}, .tag = kStamina});
    MenuItem* button = addButton(menu, picture, {.tag = kStamina}, std::move(handler));
    button->setDisabledImage(Sprite::create(disabledPicture));
    return button;
}

// The buttons of an open row cover its stamina button.
void setFriendRowOpen(Node& row, unsigned, bool open) {
    showWidget(row, kRowFirstDetail, !open);
    for (const int button : {kView, kWhisper, kDelete}) showWidget(row, button, open);
    // This switches the menu and not the button. Closing a row thus does not bring back the button
    // of a friend who has already been given stamina.
    widget<Menu>(row, kStamina)->setEnabled(!open);
}

void setRequestRowOpen(Node& row, unsigned, bool open) {
    for (const int button : {kIgnore, kAccept}) showWidget(row, button, open);
}

void giveStamina(const std::string& name, MenuItem& button) {
    g_pNetMsgHandler->SendMsg(friendRequest(msg::GiveStamina, name));
    // The flag lets a row that is rebuilt later start with its button disabled. The present row is
    // not rebuilt here, so its button is disabled directly below.
    if (friendcell* player = findRow(g_pMyInfo->friends, &friendcell::name, name)) player->staminaGiven = true;
    showTip("friend_tili_give_succeed");
    button.setEnabled(false);
}

TapHandler asking(MessageId id, const friendcell& player) {
    // The name is copied, as the handler lives as long as its row and the player's entry may be
    // gone by then.
    return [id, name = player.name] { sendWithCircle(friendRequest(id, name)); };
}

}  // namespace

// The screen has to be built before widgets are looked up by tag, and prepareTables has to run
// before refalshUI makes rows from the templates. Friends and requests already known show at once;
// the gifts stay empty until the reply to the request sent last.
bool LayerFriendList::init() {
    buildScreen({.file = "friendlist/friendlist.xml", .animLayer = "LayerFriendList", .menuZ = 4});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    setTextKey(this, kTitle, "qmv_dlg_titlename_1");
    widget(this, kTakesLeft)->setAnchorPoint({0, 0.5f});
    addTitleEffect(3);
    bindButtons();
    prepareTables();

    switchTableView(Tab::Friends);
    refalshUI();
    schedule("giftCountdown", kCountdownPeriod, [this](float) { countDownGifts(); });
    sendWithCircle(Packet(msg::FriendList));
    return true;
}

void LayerFriendList::bindButtons() {
    bindCloseButton(this, kBackButton);
    bindButton(this, kSearchButton, [this] { addChild(LayerFriendSearch::create(), 10); });
    bindButton(this, kFriendsButton, [this] { switchTableView(Tab::Friends); });
    bindButton(this, kRequestsButton, [this] { switchTableView(Tab::Requests); });
    bindButton(this, kGiftsButton, [this] { switchTableView(Tab::Gifts); });
}

void LayerFriendList::prepareTables() {
    const std::vector<int> sprites{kRowPlate, kRowHeadIcon, kRowNamePlate, kRowVip};
    const std::vector<int> labels{kRowName, kRowGoldDetail, kRowFirstDetail, kRowSecondDetail};
    auto* friends = widget<TableView>(this, kFriendTable);
    auto* requests = widget<TableView>(this, kRequestTable);
    m_friendRow.takeFrom(friends, {sprites, labels, {kView, kWhisper, kDelete}});
    m_giftRow.takeFrom(widget<TableView>(this, kGiftTable), {sprites, {kRowName, kRowGoldDetail, kRowFirstDetail}});
    // Each template names the labels that its row maker fills. makeRequestRow, for example, writes
    // the gold and the second detail, so the first is not listed.
    m_requestRow.takeFrom(requests, {sprites, {kRowName, kRowGoldDetail, kRowSecondDetail}, {kIgnore, kAccept}});
    // Gift rows get no such handler, since they have nothing to open and their button can be used
    // at any time.
    openRowsOnTap(friends, setFriendRowOpen);
    openRowsOnTap(requests, setRequestRowOpen);
}

// Changes only what is in view. It asks the server for nothing and rebuilds no rows, as refalshUI
// keeps all three tables filled whichever tab is chosen.
void LayerFriendList::switchTableView(Tab tab) {
    m_tab = tab;
    setPicture(this, kFriendsPicture,
               tab == Tab::Friends ? "friendlist/social_friend_tab_myfriends.png"
                                   : "friendlist/social_friend_tab_myfriends2.png");
    setPicture(this, kRequestsPicture,
               tab == Tab::Requests ? "friendlist/social_friend_tab_friendsnews.png"
                                    : "friendlist/social_friend_tab_friendsnews2.png");
    setPicture(this, kGiftsPicture,
               tab == Tab::Gifts ? "friendlist/friend_phy1_get.png" : "friendlist/friend_phy_get.png");

    m_places.place(widget(this, kFriendTable), tab == Tab::Friends);
    m_places.place(widget(this, kRequestTable), tab == Tab::Requests);
    m_places.place(widget(this, kGiftTable), tab == Tab::Gifts);
    for (const int tag : {kTakesLeftCaption, kTakesLeft}) showWidget(this, tag, tab == Tab::Gifts);
    showEmptyNotes();
}

// Depends on the tab as well as on the lists, so a change of either has to end with this call.
// Each note belongs to another tab, so at most one shows.
void LayerFriendList::showEmptyNotes() {
    showWidget(this, kNoFriendsNote, m_tab == Tab::Friends && g_pMyInfo->friends.empty());
    showWidget(this, kNoGiftsNote, m_tab == Tab::Gifts && g_pMyInfo->friends.empty());
    showWidget(this, kNoRequestsNote, m_tab == Tab::Requests && g_pMyInfo->friendRequests.empty());
}

// Builds every row anew, and new rows start closed, so a row that was open closes with each
// refresh.
void LayerFriendList::refalshUI() {
    fillTable(widget<TableView>(this, kFriendTable), g_pMyInfo->friends, m_friendRow,
              [this](const friendcell& player) { return makeFriendRow(player); });
    fillTable(widget<TableView>(this, kRequestTable), g_pMyInfo->friendRequests, m_requestRow,
              [this](const friendcell& player) { return makeRequestRow(player); });
    showGifts();
    showEmptyNotes();
}

void LayerFriendList::refreshAfterReplies() {
    // A list reply and a removal reply that come in the same frame cost one rebuild instead of
    // two.
    scheduleOnce("refreshLists", 0, [this] { refalshUI(); });
}

void LayerFriendList::showGifts() {
    fillTable(widget<TableView>(this, kGiftTable), m_gifts.givers(), m_giftRow,
              [this](const friendcell& giver) { return makeGiftRow(giver); });
}

Ref<Node> LayerFriendList::makeFriendRow(const friendcell& player) {
    const Ref<Sprite> row = makePlayerRow(m_friendRow, player);
    showFamilyAndLevel(*row, player);
    bindButton(row, kView, [this, name = player.name] { m_lookups.ask(name); });
    bindButton(row, kWhisper, [name = player.name] {
        // Without a main state the tap does nothing.
        if (CStateMain* state = mainState()) state->Whisper(name);
    });
    bindButton(row, kDelete, [this, name = player.name] { confirmDelete(name); });
    MenuItem* give = addStaminaButton(*row, "friendlist/friend_lar_button1.png", "friendlist/friend_lar_button.png",
                                      [name = player.name](MenuItem& button) { giveStamina(name, button); });
    give->setEnabled(!player.staminaGiven);
    // Has to follow addStaminaButton, because it looks up the stamina menu in the row.
    setFriendRowOpen(*row, 0, false);
    return row;
}

Ref<Node> LayerFriendList::makeGiftRow(const friendcell& giver) const {
    const Ref<Sprite> row = makePlayerRow(m_giftRow, giver);
    showLevel(*row, kRowGoldDetail, giver);
    setLabelRight(*row, kRowFirstDetail);
    // The time is left to countDownGifts. After a refresh it appears with the next tick, within
    // about 0.7 seconds; when the countdown itself rebuilds the rows, it is filled in during the
    // same call.
    setText(row, kRowFirstDetail, "");
    // The tap only sends the request. The gift leaves the list in onTakeReply, once the server has
    // agreed.
    addStaminaButton(*row, "friendlist/friend_phy_button1.png", "friendlist/friend_phy_button.png",
                     asking(msg::TakeStamina, giver));
    return row;
}

Ref<Node> LayerFriendList::makeRequestRow(const friendcell& player) const {
    const Ref<Sprite> row = makePlayerRow(m_requestRow, player);
    showLevel(*row, kRowGoldDetail, player);
    setTextKey(row, kRowSecondDetail, "qmv_dlg_titlename_2");
    // Ignoring a request sends the same message as deleting a friend, so its answer also arrives
    // in onRemoveReply.
    bindButton(row, kIgnore, asking(msg::RemoveFriend, player));
    bindButton(row, kAccept, asking(msg::AcceptFriend, player));
    setRequestRowOpen(*row, 0, false);
    return row;
}

void LayerFriendList::countDownGifts() {
    const std::int64_t now = wallclock::seconds();
    // Uses up one gift per tick at most. If two run out together, the second shows no time left
    // until the next tick, 0.7 seconds later.
    if (m_gifts.expireOne(now, *g_pMyInfo)) showGifts();

    const CTableViewDelegate* rows = rowsOf(widget<TableView>(this, kGiftTable));
    // Rows are matched to givers by position alone, which works because showGifts builds them in
    // the order of givers().
    unsigned index = 0;
    // The rows may wait for this frame's replies to be rebuilt.
    for (const friendcell& giver : m_gifts.givers()) {
        if (index >= rows->GetCounts()) break;
        setText(rows->GetItem(index++), kRowFirstDetail, spacedTimeText(giftSecondsLeft(giver, now)));
    }
}

// Nothing is deleted here, not even after a yes. The friend stays listed until onRemoveReply.
void LayerFriendList::confirmDelete(const std::string& name) {
    const auto onNo = [] { playSound(sound::kConfirm); };
    const auto onYes = [name] {
        playSound(sound::kConfirm);
        sendWithCircle(friendRequest(msg::RemoveFriend, name));
    };
    addChild(CDlgReSureTip::create(formatKey("dlg_train_delresure", name), onYes, onNo), 100);
}

void LayerFriendList::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    switch (MessageId{main, sub}) {
        case msg::FriendList: onFriendList(); break;
        case msg::AcceptFriend: onAcceptReply(packet); break;
        case msg::AddFriend: onAddReply(packet); break;
        case msg::RemoveFriend: onRemoveReply(packet); break;
        case msg::TakeStamina: onTakeReply(packet); break;
        // Leaves without hiding the circle, as does a message that is not handled here. The other
        // replies hide it whatever their result, since a return inside a handler still comes back
        // to this function.
        case msg::OtherPlayer: return showLineup(packet);
        default: return;
    }
    circlescene::hidecircle();
}

// Takes no packet: g_pMyInfo must already hold the new list when this runs. Collecting replaces
// the former gifts entirely.
void LayerFriendList::onFriendList() {
    m_gifts.collectFrom(g_pMyInfo->friends);
    setNumberText(this, kTakesLeft, g_pMyInfo->staminaTakesLeft);
    refreshAfterReplies();
}

void LayerFriendList::onAcceptReply(Packet& packet) {
    const auto [name, result] = readFriendReply(packet);
    switch (result) {
        case kAccepted: showTip("admit_friend", name); break;
        case kRequestGone:
        case kAcceptedByOther: showTip("dlg_already_friend"); break;
        // The lists have not changed in this case, so there is nothing to rebuild.
        case kNoRoomToAccept: showTip("dlg_max_friend"); return;
        default: return;
    }
    refreshAfterReplies();
}

// This dialog never sends AddFriend itself. The search dialog, which it opens as its child, does.
void LayerFriendList::onAddReply(Packet& packet) {
    const auto [name, result] = readFriendReply(packet);
    if (result == kRequestSent) showTip("add_friend", name);
    if (const std::string_view key = addFriendTipKey(result); !key.empty()) showTip(key);
    // Relies on the numeric order of the result codes: those up to kNowFriends refresh the lists,
    // except kNoRoomToAdd. A new code must be placed with this in mind.
    if (result <= kNowFriends && result != kNoRoomToAdd) refreshAfterReplies();
}

void LayerFriendList::onRemoveReply(Packet& packet) {
    const auto [name, result] = readFriendReply(packet);
    switch (result) {
        case kFriendRemoved:
            // m_gifts is a copy, so a friend who leaves g_pMyInfo would keep a gift row without
            // this. For an ignored request it normally finds no gift and changes nothing.
            m_gifts.remove(name);
            showTip("del_friend", name);
            break;
        case kRemovedByOther: showTip("dlg_no_friend"); break;
        default: return;
    }
    refreshAfterReplies();
}

void LayerFriendList::onTakeReply(Packet& packet) {
    const auto [name, result] = readFriendReply(packet);
    if (result == kNoTakesLeft) showTip("friend_tili_get_failed");
    if (result == kGiftGone) showTip("friend_tili_get_failed2");
    if (result != kStaminaTaken) return;

    showTip("friend_tili_get_succeed");
    // Read only after a success, and after readFriendReply has taken the name and the result,
    // which come first in the packet.
    packet >> g_pMyInfo->staminaTakesLeft;
    setNumberText(this, kTakesLeft, g_pMyInfo->staminaTakesLeft);
    sendRequest(msg::Stamina);
    // If the countdown has used up this gift while the reply was on its way, useUp finds nothing
    // and the count of pending gifts is not lowered twice.
    m_gifts.useUp(name, *g_pMyInfo);
    refreshAfterReplies();
}

void LayerFriendList::showLineup(Packet& packet) {
    if (const auto player = m_lookups.answer(packet)) CLayerSouls::showOtherPlayer(*this, *player, 6);
}

}  // namespace kavo
