/*
 * Decides whether a war soul may be sold, adds up what a group fetches and packs the uids into the
 * request.
 */
#include "roster/list/SoulSale.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "roster/growth/GrowthRules.h"
#include "roster/list/SoulListing.h"

namespace kavo {

std::string_view saleRefusal(const CMyInfo& player, const std::vector<std::uint32_t>& partners,
                             const ObjectUnitInfo& unit) {
    // Team use is checked first, so a team member who is also a partner gets the team's tip.
    if (unit.inTeam() || isInSavedTeam(player, unit.uid)) return "soul_sell_no";
    return holdsUid(partners, unit.uid) ? "little_partner_tip6" : "";
}

std::uint32_t salePrice(const std::vector<ObjectUnitInfo>& units) {
    float price = 0;
    // The factor is (level + 9) / 10: a base of 100 gives 100 at level 1 and 200 at level 11.
    for (const ObjectUnitInfo& unit : units) {
        price += static_cast<float>(unit.base.sellPrice) * static_cast<float>(levelOf(unit) + 9) / 10;
    }
    return wholeAmount(price);
}

Packet sellUnitsRequest(const std::vector<std::uint32_t>& uids) {
    return Packet(msg::SellUnits).writeList<std::uint32_t>(uids);
}

}  // namespace kavo
