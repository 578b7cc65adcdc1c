/*
 * Sends chat lines and tells the kinds of link apart. Links and plain texts share one message
 * layout, so the fields that a line does not need go out empty or as 0.
 */
#include "social/ChatLink.h"

#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"
#include "social/ChatInfo.h"

namespace kavo {
namespace {

void sendLine(ChatChannel channel, std::string_view text, std::string_view partner, std::uint32_t rowId = 0,
              std::uint32_t ownedId = 0) {
    Packet line(msg::Chat);
    line.writeU8(channel).writeString(text).writeString(partner).writeU32(rowId).writeU32(ownedId);
    g_pNetMsgHandler->SendMsg(std::move(line));
}

}  // namespace

std::optional<LinkKind> linkKindOf(std::string_view text) {
    if (text == "wuqi") return LinkKind::Weapon;
    if (text == "zhanhun") return LinkKind::Unit;
    if (text == "chengjiu") return LinkKind::Achievement;
    return std::nullopt;
}

void sendChatLink(std::string_view kind, std::uint32_t rowId, std::uint32_t ownedId) {
    sendLine(kChannelLink, kind, {}, rowId, ownedId);
}

void sendChatText(std::string_view text, std::string_view partner) {
    // The partner alone decides the channel: an empty one makes the line public, a name makes it
    // private.
    sendLine(partner.empty() ? kChannelPublic : kChannelPrivate, text, partner);
}

}  // namespace kavo
