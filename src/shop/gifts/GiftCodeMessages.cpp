/*
 * Writes the request for a gift code and turns the reply into rewards that can be shown. A reply
 * starts with a result byte; only after a success do a count and the entries follow.
 */
#include "shop/gifts/GiftCodeMessages.h"

#include <optional>

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

enum class CodeRewardKind : std::uint8_t { Gold = 0, Crystals = 2, Unit = 3, Tickets = 4, Weapon = 5, Stamina = 6 };

// An entry is a kind byte and a 32-bit value. For a unit or weapon the value tells which one and
// the amount is 1; otherwise it is the amount, so kind 0 with 500 gives 500 gold.
std::optional<ShownReward> readReward(Packet& packet) {
    const CodeRewardKind kind{packet.readU8()};
    const std::uint32_t value = packet.readU32();
    if (packet.wasShort()) return std::nullopt;
    switch (kind) {
        case CodeRewardKind::Gold: return ShownReward{ShownReward::kGold, value};
        case CodeRewardKind::Crystals: return ShownReward{ShownReward::kCrystals, value};
        case CodeRewardKind::Unit: return ShownReward{ShownReward::kUnit, 1, value};
        case CodeRewardKind::Tickets: return ShownReward{ShownReward::kTickets, value};
        case CodeRewardKind::Weapon: return ShownReward{ShownReward::kWeapon, 1, value};
        case CodeRewardKind::Stamina: return ShownReward{ShownReward::kStamina, value};
    }
    // Bytes without a kind, such as 1, end here after the whole entry was read, so the next one
    // starts in the right place.
    return std::nullopt;
}

}  // namespace

Packet giftCodeRequest(std::string_view code) {
    return Packet(msg::RedeemCode).writeString(code);
}

GiftCodeReply readGiftCodeReply(Packet& packet) {
    GiftCodeReply reply{packet.readU8()};
    if (reply.result != GiftCodeReply::kRedeemed) return reply;
    for (std::uint32_t left = packet.readU32(); left > 0 && !packet.atEnd(); --left) {
        if (const auto reward = readReward(packet)) reply.rewards.push_back(*reward);
        // Skipped entries do not count: of six with the second unknown, five are read and four
        // returned.
        if (reply.rewards.size() == GiftCodeReply::kMostRewards) break;
    }
    return reply;
}

}  // namespace kavo
