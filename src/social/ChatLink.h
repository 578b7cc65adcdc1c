// Sends chat lines. A link is a line that stands for something the player owns, which others can tap for a closer look.
// No reply is awaited.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavo {

enum class LinkKind { Weapon, Unit, Achievement };

// A link's text names its kind: "wuqi" (equipment), "zhanhun" (war soul) or "chengjiu" (achievement).
std::optional<LinkKind> linkKindOf(std::string_view text);

void sendChatLink(std::string_view kind, std::uint32_t rowId, std::uint32_t ownedId);
// A whisper, or without a partner a public line.
void sendChatText(std::string_view text, std::string_view partner);

}  // namespace kavo
