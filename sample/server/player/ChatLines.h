// Relays a line of the chat to the player.
#pragma once

#include "core/net/MessageIds.h"
#include "server/Account.h"
#include "server/Context.h"
#include "social/ChatInfo.h"

namespace kavo::server {

inline void pushChatLine(Context& context, const Account& sender, std::uint8_t channel, const std::string& text,
                         std::uint32_t linkedRow = 0, std::uint32_t linkedId = 0) {
    context.push(msg::Chat) << channel << text << sender.name << sender.headIcon << sender.vipLevel << linkedRow
                            << linkedId;
}

}  // namespace kavo::server
