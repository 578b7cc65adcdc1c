/*
 * Builds the friend requests and reads their replies. The readers share helpers for the fields
 * that several messages have in common, and depend on reading them in exactly the order used here.
 */
#include "social/FriendMessages.h"

#include "core/data/tables/Levels.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

void readLooks(Packet& packet, friendcell& player) {
    packet >> player.headIcon >> player.vipLevel >> player.exp;
    // The level is not read from the message but worked out from the experience, and kept in 8
    // bits.
    player.level = static_cast<std::uint8_t>(getUserLvByExp(player.exp));
}

friendcell readListedPlayer(Packet& packet) {
    friendcell player;
    // The name is read while the argument is evaluated, and thus before the looks.
    readLooks(packet >> player.name, player);
    packet.skip(4) >> player.familyName >> player.keptValue;
    return player;
}

}  // namespace

Packet friendRequest(MessageId id, std::string_view name) {
    return Packet(id).writeString(name);
}

std::string_view addFriendTipKey(std::uint8_t result) {
    switch (result) {
        case kNoSuchPlayer: return "dlg_no_friend";
        case kAlreadyFriends: return "dlg_already_friend_add";
        case kNoRoomToAdd: return "dlg_max_friend";
        case kNowFriends: return "dlg_gay_friend";
        default: return {};
    }
}

FriendListReply readFriendList(Packet& packet, std::int64_t now) {
    FriendListReply reply{packet.readU8()};
    reply.friends = packet.readList(packet.readU8(), [now](Packet& in) {
        // A friend's row is a listed player plus two gift fields. The rows of requests further
        // down lack those two, so they use the plain reader.
        friendcell player = readListedPlayer(in);
        in >> player.staminaGiven >> player.giftSeconds;
        player.receivedAt = now;
        return player;
    });
    reply.requests = packet.readList(packet.readU8(), readListedPlayer);
    return reply;
}

FriendSearchReply readFriendSearch(Packet& packet) {
    FriendSearchReply reply{packet.readString()};
    reply.players =
        packet.readList(packet.readU8(), [](Packet& in) -> friendsearchcell { return readListedPlayer(in); });
    return reply;
}

FriendReply readFriendReply(Packet& packet) {
    // Braces evaluate from left to right, which makes the name come off the packet before the
    // result.
    return {packet.readString(), packet.readU8()};
}

// The name comes from the caller, as this part of the message has none. The last two fields come
// in the opposite order to those of a listed player.
friendcell readNewFriend(Packet& packet, std::string name) {
    friendcell player;
    player.name = std::move(name);
    readLooks(packet, player);
    packet >> player.keptValue >> player.familyName;
    return player;
}

}  // namespace kavo
