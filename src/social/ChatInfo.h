// One line of the chat.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

class Packet;

enum ChatChannel : std::uint8_t { kChannelPublic = 0, kChannelLink = 1, kChannelPrivate = 3 };

struct ChatInfo {
    std::uint8_t channel = kChannelPublic;
    std::string text;  // for a link its kind: "wuqi" (weapon), "zhanhun" (war soul) or "chengjiu" (achievement)
    std::string name;  // the sender
    std::uint8_t headIcon = 0;
    std::uint32_t linkId = 0;  // the table row that a link shows; 0 for a plain line
    std::uint32_t linkValue = 0;
    std::uint32_t vipLevel = 0;
};

ChatInfo readChatLine(Packet& packet);

// The private lines that arrived while the player was away.
std::vector<ChatInfo> readOfflineChat(Packet& packet);

}  // namespace kavo
