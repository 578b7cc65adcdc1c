// A monster: its figure, together with what the rules know of it and the displays that belong to it.
#pragma once

#include "battle/figures/RoadFigure.h"
#include "battle/rules/Combatants.h"

namespace kavo {

class CEffect;
class CSixPoly;
class Node;

class CAvtEnemy : public RoadFigure, public BattleEnemy {
public:
    static Ref<CAvtEnemy> create(std::uint32_t monsterId, float scale = 1);

    // Also turns the figure round when the row says that it is drawn facing the wrong way.
    void setEnemyInfo(const MonsterInfo* monster);
    using CAvatar::setScale;
    void setScale(float scaleX, float scaleY) override;

    // Slides the name of its skill in from the right edge, and out again.
    void showEnemySkillNameCutIn();
    void showEnemyTypeEft(bool show);

    lootinfo loot;
    bool deathSkillUsed = false;

    // The screen's; any of them may be missing.
    WeakRef<CSixPoly> chart;
    WeakRef<Node> skillNameBar;
    WeakRef<CEffect> typeEffect;  // a boss's aura
};

}  // namespace kavo
