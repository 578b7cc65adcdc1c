// The messages about friends, the requests to become one and their stamina gifts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/MessageId.h"
#include "social/friendcell.h"

namespace kavo {

class Packet;

struct FriendListReply {
    std::uint8_t staminaTakesLeft = 0;
    std::vector<friendcell> friends;
    std::vector<friendcell> requests;
};

struct FriendSearchReply {
    std::string query;  // empty for the recommendations
    std::vector<friendsearchcell> players;
};

// How the replies to adding, accepting and removing a friend and to taking a gift begin.
struct FriendReply {
    std::string name;
    std::uint8_t result = 0;
};

enum AcceptFriendResult : std::uint8_t { kAccepted = 0, kRequestGone = 1, kAcceptedByOther = 2, kNoRoomToAccept = 3 };
enum AddFriendResult : std::uint8_t {
    kRequestSent = 0,
    kNoSuchPlayer = 1,
    kAlreadyFriends = 2,
    kNoRoomToAdd = 3,
    kNowFriends = 4
};
enum RemoveFriendResult : std::uint8_t { kFriendRemoved = 0, kRemovedByOther = 1 };
enum TakeStaminaResult : std::uint8_t { kStaminaTaken = 0, kNoTakesLeft = 5, kGiftGone = 6 };

// Every request about a player carries just the name.
Packet friendRequest(MessageId id, std::string_view name);
// The text key that explains an `AddFriendResult`; empty for `kRequestSent` and for an unknown one.
std::string_view addFriendTipKey(std::uint8_t result);

FriendListReply readFriendList(Packet& packet, std::int64_t now);
FriendSearchReply readFriendSearch(Packet& packet);
FriendReply readFriendReply(Packet& packet);
// What follows a result that makes a new friend.
friendcell readNewFriend(Packet& packet, std::string name);

}  // namespace kavo
