// Everything that stands on the road: enemies, bosses, chests, buff pick-ups and trigger tiles. Makes their figures
// and keeps them on their cells as the party walks.
#pragma once

#include <optional>
#include <vector>

#include "battle/BattleComponent.h"
#include "battle/road/RoadGrid.h"

namespace kavo {

class CAvtAction;
class CAvtBuff;
class CAvtItem;
class RoadFigure;

RoadCell cellOf(const RoadFigure& figure);
// The place on the screen of the cell at that offset from the party; nothing for one out of sight.
std::optional<Point> screenPosOf(RoadCell offset);

class RoadObjects : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

    // In the map's order, beaten and taken ones included. No entry is null.
    const std::vector<CAvtEnemy*>& enemies() const { return m_pEnemy; }
    const std::vector<CAvtEnemy*>& bosses() const { return m_pBoss; }
    const std::vector<CAvtItem*>& chests() const { return m_pItem; }
    const std::vector<CAvtBuff*>& buffs() const { return m_pBuff; }
    const std::vector<CAvtAction*>& triggerTiles() const { return m_pAction; }

    // Both are null on a map without a boss.
    CAvtEnemy* currentBoss() const;
    CAvtEnemy* lastBoss() const;
    // Makes the next boss the current one and returns it; null, and no change, after the last.
    CAvtEnemy* advanceToNextBoss();

    // Makes one of the world boss's five forms road enemy 0. Nothing happens on a map without forms.
    void useWorldBossForm(std::size_t form);

    RoadGrid& grid() { return m_grid; }

    // The first that still stands on the cell, or null.
    CAvtEnemy* enemyAt(RoadCell cell) const;
    CAvtItem* chestAt(RoadCell cell) const;
    CAvtBuff* buffAt(RoadCell cell) const;
    CAvtAction* triggerTileAt(RoadCell cell) const;

    void hideAll();
    // Shows the objects near the party: where they stand now or, given a step, sliding to where they will after it.
    void placeAll(RoadCell step = {});

private:
    void init_AllEnemy(const CombatMap& map);
    void initWorldBossForms(const CombatMap& map);
    void init_AllItem(const CombatMap& map);
    void init_AllBuff(const CombatMap& map);
    void init_AllAction(const CombatMap& map);
    CAvtEnemy* init_Enemy(std::uint32_t monsterId, bool isBoss);
    CAvtEnemy* initRoadEnemy(std::uint32_t monsterId, const CombatMap& map, std::size_t index);
    void init_Boss_Shield(CAvtEnemy& boss);
    template <class Figure>
    Figure* addObject(const MapPlacement& placement);
    std::vector<RoadFigure*> figuresOnCells() const;
    void refresh_screenpos(RoadFigure& figure, RoadCell step);

    RoadGrid m_grid;
    std::vector<CAvtEnemy*> m_pEnemy;
    std::vector<CAvtEnemy*> m_pBoss;
    std::vector<CAvtEnemy*> m_pWBBossForm;
    std::vector<CAvtItem*> m_pItem;
    std::vector<CAvtBuff*> m_pBuff;
    std::vector<CAvtAction*> m_pAction;
    std::vector<CAvtEnemy*> m_monsters;  // every one that was made, ambushers included
    std::size_t m_nBossIndex = 0;
};

}  // namespace kavo
