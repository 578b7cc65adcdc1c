// Posts something that the player owns into the chat, where others can tap it for a closer look.
#pragma once

#include <cstdint>
#include <string_view>

namespace kavo {

// `kind` is "wuqi" (equipment), "zhanhun" (war soul) or "chengjiu" (achievement). No reply is awaited.
void sendChatLink(std::string_view kind, std::uint32_t rowId, std::uint32_t ownedId);

}  // namespace kavo
