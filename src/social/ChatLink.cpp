#include "social/ChatLink.h"

#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "social/ChatInfo.h"

namespace kavo {

void sendChatLink(std::string_view kind, std::uint32_t rowId, std::uint32_t ownedId) {
    constexpr std::string_view kToEveryone;
    Packet line(msg::Chat);
    line.writeU8(kChannelLink).writeString(kind).writeString(kToEveryone).writeU32(rowId).writeU32(ownedId);
    g_pNetMsgHandler->SendMsg(std::move(line));
}

}  // namespace kavo
