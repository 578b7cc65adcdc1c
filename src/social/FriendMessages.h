// The replies that change the friend list and the list of requests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "social/friendcell.h"

namespace kavo {

class Packet;

struct FriendListReply {
    std::uint8_t staminaTakesLeft = 0;
    std::vector<friendcell> friends;
    std::vector<friendcell> requests;
};

// How the replies to adding, accepting and removing a friend begin.
struct FriendReply {
    std::string name;
    std::uint8_t result = 0;
};

enum AcceptFriendResult : std::uint8_t { kAccepted = 0, kRequestGone = 1, kAcceptedByOther = 2 };
enum AddFriendResult : std::uint8_t { kRequestSent = 0, kAlreadyFriends = 2, kNowFriends = 4 };
enum RemoveFriendResult : std::uint8_t { kFriendRemoved = 0, kRemovedByOther = 1 };

FriendListReply readFriendList(Packet& packet, std::int64_t now);
FriendReply readFriendReply(Packet& packet);
// What follows a result that makes a new friend.
friendcell readNewFriend(Packet& packet, std::string name);

}  // namespace kavo
