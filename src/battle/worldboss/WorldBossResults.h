// The two panels at the end of a world-boss fight: the honours with the player's own line, then the five best.
#pragma once

#include "battle/CLayerCombat.h"
#include "battle/worldboss/WorldBossMessages.h"

namespace kavo {

class WorldBossResults {
public:
    void show(Node& screen, const WorldBossResult& result, const WorldBossRow& own);
    bool isShown() const { return m_honours != nullptr; }

    // True when the player closes the last panel.
    bool touch(Point point, TouchPhase phase);

private:
    Node* m_honours = nullptr;
    Node* m_continue = nullptr;
    Node* m_ranking = nullptr;
    Node* m_close = nullptr;
};

}  // namespace kavo
