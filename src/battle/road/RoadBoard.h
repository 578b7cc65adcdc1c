// The flat board under the party: a window of 19 x 19 cells with its ground, grid, marks, goal line and paths.
// Cells are given as offsets from the one that the party reached last; between walks that is the middle of the window.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>

#include "battle/road/RoadGrid.h"
#include "core/data/tables/BattleTables.h"
#include "scene/Node.h"

namespace kavo {

class Sprite;

class RoadBoard : public Node {
public:
    static constexpr int kCellSize = 256;
    static constexpr int kWindow = 19;

    explicit RoadBoard(std::span<const std::string, 4> tilePictures);

    // Moves the board under the party, which takes that step.
    void scroll(RoadCell step, std::function<void()> onArrival);
    // Makes the cell that the party has reached the middle of the window again. Nothing moves on the screen.
    void recentre();

    // The path appears cell by cell and stays behind as the party's trail.
    void drawPath(std::span<const RoadCell> steps);
    void showPreview(int kind, bool meetsEnemy);
    void hidePreview();

    // The marks are one cell for each place of the window, made once; these only show and hide them. A mark outside
    // the window is left out.
    void clearMarks();
    void clearBuffMarks();
    // A buff that has been taken stops the pulse of its place.
    void markBuff(RoadCell cell, BuffType type, bool onRoad);
    void markEnemy(RoadCell cell);
    void markGoal(int column);
    void showEnemyMarks(bool shown) { m_pEnemySkinNode->setVisible(shown); }

    // A fight fades the grid and hides the buffs' marks.
    void setFightLook(bool fight);

private:
    using Skin = std::array<Sprite*, kWindow * kWindow>;

    void buildGround(std::span<const std::string, 4> tilePictures);
    Skin buildSkin(Node& node, std::string_view picture);
    // Lays the cells of a skin around the party and hides them.
    void hideSkin(Node& node, const Skin& skin) const;
    static Sprite* skinCell(const Skin& skin, RoadCell offset);

    Node* m_pTile = nullptr;
    Node* m_pBox = nullptr;
    // What is fixed to the road lies in here, on cells counted from the start of the battle.
    Node* m_road = nullptr;
    Node* m_pBuffSkinNode = nullptr;
    Node* m_pEnemySkinNode = nullptr;
    Skin m_pBuffSkin{};
    Skin m_pEnemySkin{};
    Node* m_pBossLine = nullptr;
    Node* m_trail = nullptr;
    std::map<RoadCell, Sprite*> m_pRoadPath;
    Sprite* m_pRoadPreview = nullptr;

    // Counted from the start, without wrapping: the middle of the window, and the party.
    RoadCell m_middle;
    RoadCell m_party;
};

}  // namespace kavo
