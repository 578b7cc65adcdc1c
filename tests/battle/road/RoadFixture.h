// Battles on a road that the test lays out. Placements count their columns from where the opening walks end.
#pragma once

#include "../BattleFixture.h"
#include "battle/road/RoadObjects.h"
#include "battle/road/RoadWalk.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {

class RoadFixture : public BattleFixture {
public:
    static constexpr std::uint32_t kMap = 1003;
    static constexpr std::uint32_t kMonster = 200011;
    static constexpr std::uint32_t kPlainChest = 201, kGrandChest = 202;
    static constexpr std::uint32_t kPointsBuff = 301, kLifeBuff = 302, kAttackBuff = 303, kDefenceBuff = 304;
    static constexpr std::uint32_t kTile = 401;
    static constexpr int kMoveOneForward = 0, kMoveTwoUp = 8;

    // Returns when the first card can be played. Every move card is of that kind.
    void enterRoad(CombatMap road, int moveKind, const std::function<void()>& adjust = {}) {
        enterBattle(kMap, [&] {
            road.mapId = kMap;
            if (road.bosses.empty()) road.bosses = {{kMonster, 40, 5}};
            *std::ranges::find(g_tables.combatMaps, kMap, &CombatMap::mapId) = road;
            dealOnly(moveKind, kCardSword);
            g_vMonsterLoot.clear();
            g_vTreasureLoot.clear();
            g_vCombatActions.clear();
            if (adjust) adjust();
        });
        waitForMove();
    }
    // Plays a card and waits for the next turn on the road.
    void walk(Where where = Where::current()) {
        playMove(0, where);
        waitForMove(where);
    }

    RoadObjects& objects() const { return part<RoadObjects>(); }
    RoadCell partyCell() const { return part<RoadWalk>().partyCell(); }
};

}  // namespace kavo::test
