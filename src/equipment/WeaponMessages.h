// The replies about equipment that change the player model. Fields after a result are set only for 0.
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/tables/Attributes.h"

namespace kavo {

class Packet;

struct StrengthenReply {
    std::uint32_t itemId = 0;
    std::uint8_t result = 0;
    std::uint8_t level = 0;
    Attributes attr{};
    std::uint32_t gold = 0;
};

struct EvolveWeaponReply {
    std::uint32_t itemId = 0;
    std::uint8_t result = 0;
    Attributes attr{};
    std::uint32_t evolveExp = 0;
    std::vector<std::uint32_t> consumedItems;
};

struct EquipReply {
    std::uint32_t itemId = 0;
    std::uint32_t unitUid = 0;
    bool putOn = false;  // otherwise taken off
    std::uint8_t position = 0;
    std::uint8_t result = 0;
};

StrengthenReply readStrengthenReply(Packet& packet);
EvolveWeaponReply readEvolveWeaponReply(Packet& packet);
EquipReply readEquipReply(Packet& packet);

}  // namespace kavo
