#include "shop/timed/TimedStages.h"

#include "core/data/CMyInfo.h"
#include "core/net/MessageIds.h"
#include "world/elite/Elites.h"

namespace kavo {
namespace {

// The first three purchases have a price each; any other count, the fourth's.
constexpr std::int32_t kPricedPurchases = 3;

ClearRecord readClearRecord(Packet& packet) {
    ClearRecord record;
    packet.skip(sizeof(std::uint32_t));
    packet >> record.name >> record.vipLevel >> record.exp >> record.stars;
    for (ObjectUnitInfo& unit : record.team) packet >> unit;
    return record;
}

}  // namespace

bool isTimeActivityOpen(const CMyInfo& player, int index) {
    if (index < 0 || index >= kTimeActivityCount) return false;
    return index == 0 || player.GetStarByMapid(timeActivityMap(index - 1)) > 0;
}

// A complete chapter opens the warrants up to its own, and none of the chapters after it.
bool isWarrantOpen(const CMyInfo& player, std::uint32_t index) {
    return index <= completedChapters(player);
}

PriceType warrantPrice(std::int32_t bought) {
    return PriceType::Warrant + (bought >= 0 && bought < kPricedPurchases ? bought : kPricedPurchases);
}

Packet clearRecordsRequest(std::uint32_t mapId) {
    return Packet(msg::ClearRecords).writeU32(mapId);
}

std::vector<ClearRecord> readClearRecords(Packet& packet) {
    const bool cutBefore = packet.wasShort();
    std::vector<ClearRecord> records = packet.readList(packet.readU32(), readClearRecord);
    if (!cutBefore && packet.wasShort() && !records.empty()) records.pop_back();
    return records;
}

std::uint32_t teamPower(const ClearRecord& record) {
    std::uint32_t power = 0;
    for (const ObjectUnitInfo& unit : record.team) {
        for (const std::uint32_t value : unit.base.values()) power += value;
    }
    return power;
}

}  // namespace kavo
