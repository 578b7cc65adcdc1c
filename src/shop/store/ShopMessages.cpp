/*
 * Translates between shop messages and the catalogue's types. Reads consume the packet in place,
 * so their order is the wire format.
 */
#include "shop/store/ShopMessages.h"

#include "core/net/MessageIds.h"

namespace kavo {
namespace {

// Two words and two bytes.
constexpr std::size_t kReservedRowBytes = 10;

Item readRow(Packet& packet) {
    Item row;
    // Each row carries a single content; ShopCatalogue::add() joins the rows of a pack.
    ShopContent& content = row.contents.emplace_back();
    packet >> row.id >> row.price >> row.text;
    packet.skip(kReservedRowBytes) >> content.kind >> content.value;
    return row;
}

}  // namespace

Packet buyRequest(std::uint32_t id) {
    return Packet(msg::ShopBuy).writeU32(id);
}

Packet buyStaminaRequest(std::uint32_t amount) {
    return Packet(msg::BuyStamina).writeU8(amount);
}

ShopCatalogue readShopList(Packet& packet) {
    const std::size_t ignoredIds = packet.readU8();
    // The ids are unused but must be stepped over to reach the rows: 3 ids take 12 bytes.
    packet.skip(ignoredIds * sizeof(std::uint32_t));

    ShopCatalogue catalogue;
    for (Item& row : packet.readList(packet.readU8(), readRow)) catalogue.add(std::move(row));
    return catalogue;
}

BuyReply readBuyReply(Packet& packet) {
    // Braces evaluate from left to right, so the id is read before the result.
    return {packet.readU32(), packet.read<BuyResult>()};
}

}  // namespace kavo
