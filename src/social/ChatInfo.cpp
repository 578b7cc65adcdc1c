/*
 * Reads chat lines in the order of their fields. A live line names its channel and may carry a
 * link, while an offline one is marked private here.
 */
#include "social/ChatInfo.h"

#include "core/net/Packet.h"

namespace kavo {
namespace {

ChatInfo readOfflineLine(Packet& packet) {
    ChatInfo line{.channel = kChannelPrivate};
    packet >> line.name >> line.headIcon;
    line.vipLevel = packet.readU8();
    line.text = packet.readString();
    // It must still be read, or the next line would start at this string.
    packet.readString();  // No screen shows this one.
    return line;
}

}  // namespace

ChatInfo readChatLine(Packet& packet) {
    ChatInfo line;
    packet >> line.channel >> line.text >> line.name >> line.headIcon;
    line.vipLevel = packet.readU8();
    packet >> line.linkId >> line.linkValue;
    return line;
}

std::vector<ChatInfo> readOfflineChat(Packet& packet) {
    return packet.readList(packet.readU16(), readOfflineLine);
}

}  // namespace kavo
