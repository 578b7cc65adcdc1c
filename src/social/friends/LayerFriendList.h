// The friends dialog, with a tab each for the friends, the requests to become one and the stamina (tili) gifts.
#pragma once

#include "shop/othuserinfo.h"
#include "social/OffScreen.h"
#include "social/RowTemplate.h"
#include "social/friends/StaminaGifts.h"
#include "ui/DlgBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class MenuItem;

class LayerFriendList : public LayerDlg, public DlgBase {
public:
    // Tags looked up on the dialog itself, which exist once init has built the screen.
    enum Tag {
        kBackButton = 1,
        kSearchButton = 2,
        kNoFriendsNote = 13,
        kTakesLeftCaption = 14,
        kTakesLeft = 15,
        kNoGiftsNote = 16,
        kNoRequestsNote = 17,
        kFriendTable = 37,
        kGiftTable = 137,
        kRequestTable = 237,
        kFriendsButton = 102,
        kRequestsButton = 103,
        kFriendsPicture = 104,
        kRequestsPicture = 105,
        kGiftsButton = 106,
        kGiftsPicture = 107,
        kTitle = 3028,
    };
    // Tags inside a single row. They may repeat numbers of Tag and of RequestButton, as 13 and 7
    // do, because they are looked up on the row and not on the dialog.
    enum FriendButton { kView = 7, kWhisper = 8, kDelete = 9, kStamina = 13 };
    enum RequestButton { kIgnore = 7, kAccept = 8 };

    static Ref<LayerFriendList> create() { return makeInitialized<LayerFriendList>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    enum class Tab { Friends, Requests, Gifts };

    void bindButtons();
    void prepareTables();
    void switchTableView(Tab tab);
    void showEmptyNotes();

    void refalshUI();
    // After the replies of this frame, however many it brings.
    void refreshAfterReplies();
    // Rebuilds the gift table alone, at once, for the countdown.
    void showGifts();
    Ref<Node> makeFriendRow(const friendcell& player);
    Ref<Node> makeGiftRow(const friendcell& giver) const;
    Ref<Node> makeRequestRow(const friendcell& player) const;
    void countDownGifts();

    void confirmDelete(const std::string& name);

    void onFriendList();
    void onAcceptReply(Packet& packet);
    void onAddReply(Packet& packet);
    void onRemoveReply(Packet& packet);
    void onTakeReply(Packet& packet);
    void showLineup(Packet& packet);

    // Set only by switchTableView and read by showEmptyNotes.
    Tab m_tab = Tab::Friends;
    // A copy of the friends with a gift, apart from g_pMyInfo->friends. A change to one has to be
    // carried over to the other.
    StaminaGifts m_gifts;
    AskedPlayers m_lookups;
    OffScreenPlaces m_places;
    // The three templates are filled once, by prepareTables, and every later rebuild makes its
    // rows from them.
    RowTemplate m_friendRow;
    RowTemplate m_giftRow;
    RowTemplate m_requestRow;
};

}  // namespace kavo
