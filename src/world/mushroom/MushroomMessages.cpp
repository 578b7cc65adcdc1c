/*
 * Builds the mushroom requests and reads the replies, dropping or flagging values that would not
 * fit the field's arrays.
 */
#include "world/mushroom/MushroomMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

bool exists(std::uint8_t spot, std::uint8_t kind) {
    return spot < kMushroomSpots && kind < kMushroomKinds;
}

}  // namespace

bool PickReply::isInRange() const {
    constexpr std::uint32_t kLargestStock = 9999;
    // A stock of 9999 passes and 10000 does not.
    return exists(spot, kind) && stock <= kLargestStock;
}

Packet useMedicineRequest(std::uint32_t medicineId, int payment) {
    return Packet(msg::MushroomUseMedicine).writeU32(medicineId).writeU8(payment);
}

Packet pickMushroomRequest(std::size_t spot) {
    return Packet(msg::MushroomPick).writeU8(spot);
}

std::vector<PlantedMushroom> readMushroomField(Packet& packet) {
    std::vector<PlantedMushroom> field = packet.readList(packet.readU32(), [](Packet& in) {
        // Braces evaluate the reads from left to right, which keeps them in the packet's order.
        return PlantedMushroom{in.readU8(), in.readU8(), in.readU32()};
    });
    // `MushroomField` uses spot and kind as indices without checking, so entries out of range are
    // removed here.
    std::erase_if(field, [](const PlantedMushroom& mushroom) { return !exists(mushroom.spot, mushroom.kind); });
    return field;
}

PickReply readPickReply(Packet& packet) {
    return {packet.read<PickReply::Result>(), packet.readU8(), packet.readU8(), packet.readU32()};
}

}  // namespace kavo
