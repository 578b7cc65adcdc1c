// War souls: the roster, the teams and partners, summoning, growth and fragments.
#include <algorithm>

#include "core/data/MostOwned.h"
#include "core/data/tables/FindRow.h"
#include "main/CPartnerInfo.h"
#include "main/hub/Hub.h"
#include "roster/RosterMessages.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/team/LineupChange.h"
#include "ui/circlescene.h"

namespace kavo::hub {
namespace {

// First byte of the reply to a slot purchase. Another value matches no case in onSlotsBought,
// which then only takes down the busy circle.
enum class SlotPurchase : std::uint8_t { Bought = 0, NoCrystals = 1 };

// Units that objcompare ranks as equal keep their present order, so sorting the list twice does
// not shuffle them.
void sortUnits() {
    std::ranges::stable_sort(g_pMyInfo->units, objcompare);
}

void requestUnit(std::uint32_t uid) {
    g_pNetMsgHandler->SendMsg(unitUpdateRequest(uid));
}

// The list comes in chunks. The first one empties the old list, and the circle and the lineup wait
// for the last one. A chunk marked both first and last is a whole list by itself.
void onUnitList(CStateMain&, Packet& packet) {
    const UnitListChunk chunk = readUnitListChunk(packet);
    auto& units = g_pMyInfo->units;
    if (chunk.first) units.clear();
    // This has to be asked before the append, because new units at the end could break the order.
    // An empty list counts as sorted, so the first chunk takes the merge path.
    const bool wasSorted = std::ranges::is_sorted(units, objcompare);
    const auto arrived = appendWithRoom(units, chunk.units);
    // A sorted list takes its chunk by a merge, which ends as sorting it whole would, without doing so for every chunk.
    if (wasSorted) {
        // The merge needs two sorted runs: the units held before, and the new ones from arrived to
        // the end. With ranks 2, 5, 9 held and 7, 1 arriving, the tail becomes 1, 7 and the merge
        // gives 1, 2, 5, 7, 9. Among equals, held units stay ahead of new ones.
        std::stable_sort(arrived, units.end(), objcompare);
        std::inplace_merge(units.begin(), arrived, units.end(), objcompare);
    } else {
        // inplace_merge is undefined on an unsorted run, so a list that was out of order is sorted
        // whole.
        sortUnits();
    }
    if (!chunk.last) return;
    circlescene::hidecircle();
    g_pMyInfo->CalLineup();
}

// This also ends the wait that onLevelledUp leaves standing after a successful level-up. The
// circle goes before the result is checked, so a refusal does not keep it up.
void onUnitUpdate(CStateMain&, Packet& packet) {
    circlescene::hidecircle();
    if (succeeded(packet)) g_pMyInfo->ChangeObjectUnitInfo(packet.read<ObjectUnitInfo>());
}

void onTeams(CStateMain&, Packet& packet) {
    const TeamsReply reply = readTeamsReply(packet);
    g_pMyInfo->teams = reply.teams;
    // Valid indices run from 0 to kSavedTeams - 1. With any other value the teams are still
    // replaced, but the present choice stays.
    if (reply.currentTeam < kSavedTeams) g_pMyInfo->currentTeam = reply.currentTeam;
}

void onLineupChanged(CStateMain&, Packet& packet) {
    if (takeLineupChange(packet)) g_pMyInfo->CalLineup();
}

void onPartners(CStateMain&, Packet& packet) {
    circlescene::hidecircle();
    CPartnerInfo partners;
    partners.read(packet);
    // The reply replaces the whole partner list, and only the uids of its entries are kept.
    g_vecMyPartner.clear();
    for (const CPartnerInfo::Entry& entry : partners.entries) g_vecMyPartner.push_back(entry.uid);
}

// Serves both summon messages. Tickets and crystals are the server's new totals, so nothing is
// subtracted here. Success returns before the circle is taken down, while a refusal first offers
// the matching purchase and then hides it.
void onSummoned(CStateMain&, Packet& packet) {
    const SummonReply reply = readSummonReply(packet);
    if (packet.wasShort()) return;
    if (reply.result == SummonReply::kSummoned) {
        g_pMyInfo->summonTickets = reply.summonTickets;
        return setCrystals(reply.crystals);
    }
    if (reply.result == SummonReply::kNoTickets) circlescene::ShowGotoChongzhi("hunluoquan");
    if (reply.result == SummonReply::kNoCrystals) circlescene::ShowGotoChongzhi("shuijin");
    circlescene::hidecircle();
}

void onLevelledUp(CStateMain&, Packet& packet) {
    const LevelUpReply reply = readLevelUpReply(packet);
    switch (reply.result) {
        case LevelUpReply::kDone:
            // The busy circle stays until the changed war soul has come. A balance that the reply lacks is not zero.
            if (!packet.wasShort()) setGold(reply.gold);
            return requestUnit(reply.uid);
        case LevelUpReply::kNoUnit: showTip("unit_none"); break;
        case LevelUpReply::kNoMoney: circlescene::ShowGotoChongzhi(reply.paidInCrystals ? "shuijin" : "jinbi"); break;
        case LevelUpReply::kFailed:
            // A failed attempt fetches the unit again, as a successful one does, but the circle
            // comes down at once instead of waiting for it.
            showTip("unit_fail");
            requestUnit(reply.uid);
            break;
        case LevelUpReply::kAtLevelCap: showTip("inherit_max_lv"); break;
        default: return;
    }
    circlescene::hidecircle();
}

void onSoulCapacity(CStateMain&, Packet& packet) {
    packet >> g_pMyInfo->soulCapacity;
}

void onSlotsBought(CStateMain&, Packet& packet) {
    circlescene::hidecircle();
    switch (packet.read<SlotPurchase>()) {
        case SlotPurchase::Bought: {
            const std::uint32_t capacity = packet.readU32();
            const std::uint32_t crystals = packet.readU32();
            // Both numbers are read before either is stored, so a reply that ends early leaves the
            // capacity and the crystals as they were.
            if (packet.wasShort()) break;
            g_pMyInfo->soulCapacity = capacity;
            setCrystals(crystals);
            // With the soul list open, the list is told of the new slots; otherwise a tip reports
            // the purchase.
            g_pSoulList ? g_pSoulList->BuySlot() : showTip("buybagchenggong");
            break;
        }
        case SlotPurchase::NoCrystals: circlescene::ShowGotoChongzhi("shuijin"); break;
    }
}

void onUnitsSold(CStateMain&, Packet& packet) {
    circlescene::hidecircle();
    const std::uint32_t gold = packet.readU32();
    // A missing total must not be taken for a balance of zero, so a short reply changes no gold
    // and shows no success tip.
    if (packet.wasShort()) return;
    setGold(gold);
    showTip("soul_sell_suc");
    if (g_pSoulList) g_pSoulList->SellUnit();
}

void onFragments(CStateMain&, Packet& packet) {
    g_pMyInfo->fragments = packet.readList(packet.readU32(), readFragment);
    std::ranges::stable_sort(g_pMyInfo->fragments, objcomparebyDiatance);
}

// A fragment already held is overwritten in place and keeps its position. A new one is added only
// while the list has room.
void onFragmentChanged(CStateMain&, Packet& packet) {
    if (!succeeded(packet)) return;
    const FragInfo fragment = readFragment(packet);
    if (FragInfo* held = findRow(g_pMyInfo->fragments, &FragInfo::id, fragment.id)) {
        *held = fragment;
    } else if (hasRoom(g_pMyInfo->fragments.size())) {
        g_pMyInfo->fragments.push_back(fragment);
    }
}

constexpr Route kRoutes[] = {
    {msg::UnitList, onUnitList},
    {msg::UnitUpdate, onUnitUpdate},
    {msg::Teams, onTeams},
    {msg::ChangeLineup, onLineupChanged},
    {msg::Partners, onPartners},
    {msg::Summon, onSummoned},
    {msg::SummonByTicket, onSummoned},
    {msg::LevelUpUnit, onLevelledUp},
    {msg::SoulCapacity, onSoulCapacity},
    {msg::BuySoulSlots, onSlotsBought},
    {msg::SellUnits, onUnitsSold},
    {msg::Fragments, onFragments},
    {msg::FragmentChanged, onFragmentChanged},
};

}  // namespace

// The table has static storage, so it outlives every use of the returned routes.
Routes rosterRoutes() {
    return kRoutes;
}

}  // namespace kavo::hub
