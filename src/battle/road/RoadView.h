// The picture of the road: the tilted board, drawn through a render texture, under the map's sky, scenery and weather.
#pragma once

#include <array>
#include <functional>

#include "battle/BattleComponent.h"
#include "battle/road/RoadGrid.h"

namespace kavo {

class RenderTexture;
class RoadBoard;
class Sprite;

class RoadView : public BattleComponent {
public:
    explicit RoadView(CLayerCombat& screen);
    ~RoadView() override;
    void build() override;
    // The last frame step.
    void drawRoad();

    // While a move card is held: its path from the party's cell, and the marks under the enemies.
    void showPreview(int kind);
    void hidePreview();
    void hideEnemyMarks();

    void move2combat_BGSkin();
    void combat2move_BGSkin();

private:
};

}  // namespace kavo
