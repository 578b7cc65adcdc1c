// The messages about equipment that change the player model. Fields after a result are set only for 0.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/data/tables/Attributes.h"

namespace kavo {

class Packet;

// The result of a reply that ends too early to be believed.
inline constexpr std::uint8_t kReplyCutShort = 255;

enum StrengthenResult : std::uint8_t { kStrengthened = 0, kStrengthenNoGold, kStrengthenAtMax, kStrengthenNoItem };
enum EquipResult : std::uint8_t { kEquipDone = 0, kEquipNoItem = 3, kEquipWrongJob = 4, kEquipSameItem = 6 };
enum EvolveWeaponResult : std::uint8_t {
    kWeaponEvolved = 0,
    kWeaponEvolveNoGold,
    kWeaponEvolveAtMax,
    kWeaponEvolveNoItem
};
enum ForgeResult : std::uint8_t { kForged = 0, kForgeNoRecipe, kForgeWrongPieces, kForgeNoBlueprints };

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

enum EquipKind : std::uint8_t { kTakenOff = 0, kPutOn = 1 };

struct EquipReply {
    std::uint32_t itemId = 0;
    std::uint32_t unitUid = 0;
    std::uint8_t kind = kTakenOff;  // a kind other than these two changes nothing
    std::uint8_t position = 0;
    std::uint8_t result = 0;

    bool putOn() const { return kind == kPutOn; }
    bool takenOff() const { return kind == kTakenOff; }
};

Packet strengthenRequest(std::uint32_t itemId);
Packet putOnRequest(std::uint32_t itemId, std::uint32_t unitUid, std::uint8_t position);
Packet evolveWeaponRequest(std::uint32_t itemId, const std::vector<std::uint32_t>& materialIds);
Packet forgeRequest(std::uint32_t materialCellId, const std::vector<std::uint32_t>& itemIds);
Packet salePriceRequest(const std::set<std::uint32_t>& itemIds);
Packet sellWeaponsRequest(const std::set<std::uint32_t>& itemIds);

StrengthenReply readStrengthenReply(Packet& packet);
EvolveWeaponReply readEvolveWeaponReply(Packet& packet);
EquipReply readEquipReply(Packet& packet);
std::uint8_t readForgeReply(Packet& packet);
// The gold received. This reply has no result; one that ends too early gives nothing.
std::optional<std::uint32_t> readWeaponSaleReply(Packet& packet);

}  // namespace kavo
