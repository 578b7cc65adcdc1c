/*
 * Builds the request to use a stack and decodes its reply, whose length depends on the used item's
 * kind.
 */
#include "roster/items/ItemMessages.h"

#include "core/data/tables/RewardTables.h"
#include "core/net/MessageIds.h"

namespace kavo {
namespace {

constexpr std::uint8_t kLastError = 4;

}  // namespace

std::string UseItemReply::errorKey() const {
    return result >= 1 && result <= kLastError ? "mail_itembag_error" + std::to_string(result) : "";
}

Packet useItemRequest(std::uint32_t stackId) {
    return Packet(msg::UseItem).writeU32(stackId);
}

UseItemReply readUseItemReply(Packet& packet) {
    UseItemReply reply{packet.readU8()};
    if (reply.result != 0) return reply;
    packet >> reply.classId;
    // Just a random pack's reply goes on with a reward, so the kind must be known before reading
    // further.
    if (GetItemBagsTypeByid(reply.classId) != ItemKind::RandomPack) return reply;
    // Braces make the three reads run in the written order: kind, id, count.
    const mailType drawn{packet.read<RewardKind>(), packet.readU32(), packet.readU32()};
    if (!packet.wasShort()) reply.drawn = drawn;
    return reply;
}

}  // namespace kavo
