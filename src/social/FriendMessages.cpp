#include "social/FriendMessages.h"

#include "core/data/tables/Levels.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

void readLooks(Packet& packet, friendcell& player) {
    packet >> player.headIcon >> player.vipLevel >> player.exp;
    player.level = static_cast<std::uint8_t>(getUserLvByExp(player.exp));
}

friendcell readListedPlayer(Packet& packet) {
    friendcell player;
    readLooks(packet >> player.name, player);
    packet.skip(4) >> player.familyName >> player.keptValue;
    return player;
}

}  // namespace

FriendListReply readFriendList(Packet& packet, std::int64_t now) {
    FriendListReply reply{packet.readU8()};
    reply.friends = packet.readList(packet.readU8(), [now](Packet& in) {
        friendcell player = readListedPlayer(in);
        in >> player.staminaGiven >> player.giftSeconds;
        player.receivedAt = now;
        return player;
    });
    reply.requests = packet.readList(packet.readU8(), readListedPlayer);
    return reply;
}

FriendReply readFriendReply(Packet& packet) {
    return {packet.readString(), packet.readU8()};
}

friendcell readNewFriend(Packet& packet, std::string name) {
    friendcell player;
    player.name = std::move(name);
    readLooks(packet, player);
    packet >> player.keptValue >> player.familyName;
    return player;
}

}  // namespace kavo
