// The picture of the road: the tilted board, drawn through a render texture, under the map's sky, scenery and weather.
#pragma once

#include <array>
#include <functional>

#include "battle/BattleComponent.h"
#include "battle/road/RoadBoard.h"
#include "render/RenderTexture.h"

namespace kavo {

class RoadView : public BattleComponent {
public:
    static constexpr float kViewChangeSeconds = 0.3f;

    using BattleComponent::BattleComponent;
    void build() override;

    // While a move card is held: its path from the party's cell, and the marks under the enemies.
    void showPreview(int kind);
    void hidePreview() { m_pRoadRoot->hidePreview(); }
    void hideEnemyMarks() { m_pRoadRoot->showEnemyMarks(false); }

    RoadBoard& board() const { return *m_pRoadRoot; }
    // Moves the board and the scenery past the party, which takes that step.
    void scroll(RoadCell step, std::function<void()> onArrival);
    // Puts the marks of the buffs and enemies, and the goal line once it is near, on the board.
    void refreshMarks();
    // Those of the buffs alone, when one has been picked up.
    void refreshBuffMarks();

    void move2combat_BGSkin() { changeView(true); }
    void combat2move_BGSkin() { changeView(false); }

private:
    std::string mapPicture(std::size_t name) const;
    void init_BGSkin();
    void buildScenery();
    void init_Particle();
    void drawRoad();
    void refresh_AllBuffBGSkin(RoadCell party);
    void refresh_AllEnemyBGSkin(RoadCell party);
    void changeView(bool toFight);
    void listenToBackground();
    void listenToForeground();

    // From the inside out: the board, and the nodes that shift, squash, tilt and zoom it.
    RoadBoard* m_pRoadRoot = nullptr;
    Node* m_pRoadMoveNode = nullptr;
    Node* m_pRoadScaleNode = nullptr;
    Node* m_pRoadCameraNode = nullptr;
    Node* m_pRoadViewNode = nullptr;

    Ref<RenderTexture> m_pRoadTexture;
    Sprite* m_pRoadSprite = nullptr;
    // From far to near; each holds its picture twice, side by side.
    std::array<Node*, 3> m_pScenery{};

    bool m_isFightLook = false;
    bool m_isTextureCurrent = false;
};

}  // namespace kavo
