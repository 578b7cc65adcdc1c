// The tower: its rooms cost no stamina but are fought against the clock.
#include "core/data/tables/GameTables.h"
#include "server/Context.h"
#include "server/battle/BattleRules.h"
#include "server/battle/Spoils.h"

namespace kavo::server {
namespace {

constexpr std::uint32_t kFirstRoom = 9'001'001;
constexpr std::uint32_t kLastRoom = 9'009'010;
constexpr std::uint32_t kRoomsPerFloor = 10;
constexpr std::int32_t kExtraActionPoints = 5;
constexpr std::uint32_t kSoulsPerFloor = 50;

Admission admit(Context& context, std::uint32_t mapId, BattleTerms& terms) {
    terms = {.extraActionPoints = kExtraActionPoints, .timeLimit = context.tables.stage(mapId)->battleTime};
    return Admission::Granted;
}

void onWon(Context&, std::uint32_t mapId, Spoils& spoils) {
    if (mapId % 1000 != kRoomsPerFloor) return;
    const std::uint32_t souls = mapId / 1000 % 1000 * kSoulsPerFloor;
    spoils.souls += souls;
    spoils.text = "Floor cleared! You have won " + std::to_string(souls) + " souls.";
}

const BattleRules kRules{kFirstRoom, kLastRoom, admit, onWon};

}  // namespace
}  // namespace kavo::server
