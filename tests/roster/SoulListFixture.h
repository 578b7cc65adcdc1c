// A veteran with a few known spare war souls, and the taps that the tests of the war-soul list share.
#pragma once

#include "core/data/tables/GameTables.h"
#include "main/lobby/CLayerLobby2.h"
#include "roster/list/CLayerSoulList.h"
#include "roster/list/SoulGrid.h"
#include "server/player/Roster.h"
#include "support/MainTest.h"

namespace kavo::test {

class SoulListFixture : public MainTest {
protected:
    // kSort is the first of three tags in a row, one for each order. A tap swaps the button for
    // the next: kSort, kSort + 1, kSort + 2 and then kSort again.
    enum ListButton { kBack = 100020, kOk = 100021, kSort = 100024 };

    void prepare(server::Account& account) override {
        account.partners.clear();
        // The removal has to come before the grants: a granted war soul stands in no team and
        // would be removed with the rest.
        std::erase_if(account.units, [](const ObjectUnitInfo& unit) { return !unit.inTeam(); });
        const auto grant = [&](std::uint32_t unitId, std::uint32_t level) {
            return server::grantUnit(account, g_tables, unitId, level)->uid;
        };
        leader = account.teams[account.currentTeam][0];
        partner = account.partners[0] = grant(30004, 20);
        rare = grant(20011, 1);
        twinB = {grant(10004, 5), grant(10004, 1)};
        // At level 11 these two sell for 400 together, the sum that the sale tests expect.
        spareC = {grant(20001, 11), grant(40002, 11)};
        evolutionCard = grant(49009, 1);
        clover = grant(49003, 1);
    }

    static Query cell(std::uint32_t uid) { return button(SoulGrid::cellTag(uid)); }
    // Asks the client's roster; the server's own copy is reached through account().
    static bool owns(std::uint32_t uid) { return g_pMyInfo->GetObjectUnitInfoByid(uid) != nullptr; }

    void openList() { tap(button(CLayerLobby2::kSouls).in<CLayerLobby2>()); }
    // The order of the uids is the order of picking, and a tap on a picked cell takes its pick
    // back.
    void tapCells(const std::vector<std::uint32_t>& uids) {
        for (const std::uint32_t uid : uids) tap(cell(uid));
    }

    std::uint32_t leader = 0;
    std::uint32_t partner = 0;
    std::uint32_t rare = 0;
    std::vector<std::uint32_t> twinB;
    std::vector<std::uint32_t> spareC;
    std::uint32_t evolutionCard = 0;
    std::uint32_t clover = 0;
};

}  // namespace kavo::test
