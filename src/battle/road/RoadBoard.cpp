/*
 * Draws the road as a window of cells that slides past the party. m_party is the cell where the
 * party stands and m_middle the cell round which the window is laid out. scroll slides the whole
 * board and moves m_party along; recentre then makes that cell the new middle and puts the board
 * back at zero. Path tiles and the goal line are placed by road cell inside m_road, while buff and
 * enemy marks are addressed by their offset from the party. Those marks are aligned only when they
 * are cleared, so clear them after a move before setting new ones.
 */
#include "battle/road/RoadBoard.h"

#include "actions/Actions.h"
#include "battle/BattleLayout.h"
#include "ui/layout/AddWidgets.h"
#include "ui/text/Format.h"

namespace kavo {
namespace {

constexpr int kReach = RoadBoard::kWindow / 2;
constexpr RoadCell kWindowMiddle{kReach, kReach};
constexpr float kPathDelay = 0.05f;

constexpr std::string_view kBoxPicture = "combat/combat_bg_elfforest_box.png";
constexpr std::string_view kEnemyMarkPicture = "combat/dingwei.png";
constexpr std::array g_BuffFileName{"combat/combat_buff_ap.png", "combat/combat_buff_hp.png",
                                    "combat/combat_buff_atk.png", "combat/combat_buff_def.png"};
constexpr std::array g_BossLineFileName{"combat/battle_bossline_line.png", "combat/battle_bossline_ss.png",
                                        "combat/battle_bossline_bo.png"};

// The values are the numbers in the pictures' names.
enum class PathPiece { End = 1, Along, Across, DownThenForward, TurnDown, UpThenForward, TurnUp };

// Forward then down gives TurnDown, down then forward DownThenForward. After a step up or down
// only the same step or one forward is expected, so the last line does not look at stepOut.
PathPiece pathPiece(RoadCell stepIn, RoadCell stepOut) {
    if (stepIn == stepOut) return stepIn == kStepForward ? PathPiece::Along : PathPiece::Across;
    if (stepIn == kStepForward) return stepOut == kStepDown ? PathPiece::TurnDown : PathPiece::TurnUp;
    return stepIn == kStepDown ? PathPiece::DownThenForward : PathPiece::UpThenForward;
}

Point positionOf(RoadCell cell) {
    return Point(cell.column, cell.row) * RoadBoard::kCellSize;
}

bool isInWindow(RoadCell offset) {
    return std::abs(offset.column) <= kReach && std::abs(offset.row) <= kReach;
}

}  // namespace

RoadBoard::RoadBoard(std::span<const std::string, 4> tilePictures) {
    buildGround(tilePictures);
    // The same place that recentre gives the road for a middle of (0, 0).
    m_road = addAt(this, Node::create(), {.at = positionOf(kWindowMiddle)});
    m_pBuffSkinNode = m_road->addChild(Node::create());
    m_pBuffSkin = buildSkin(*m_pBuffSkinNode, kBoxPicture);
    for (Sprite* cell : m_pBuffSkin) {
        // The pulse starts here, so markBuff has only to set picture and visibility.
        cell->runAction(act::repeatForever(act::sequence({act::fadeTo(1, 64), act::fadeTo(1, 255)})));
    }
    m_pEnemySkinNode = m_road->addChild(Node::create());
    m_pEnemySkin = buildSkin(*m_pEnemySkinNode, kEnemyMarkPicture);
    m_pEnemySkinNode->setVisible(false);
    m_pBossLine = m_road->addChild(Node::create());
    m_trail = m_road->addChild(Node::create());
    m_pRoadPreview = addAt(this, Sprite::create(), {.scale = 4});
    hidePreview();
}

void RoadBoard::buildGround(std::span<const std::string, 4> tilePictures) {
    m_pTile = addChild(Node::create());
    // The boxes have a node of their own so that setFightLook can dim them without the tiles.
    m_pBox = addChild(Node::create());
    for (int column = 0; column < kWindow; ++column) {
        for (int row = 0; row < kWindow; ++row) {
            // Four pictures alternate in blocks of two by two: column 3, row 2 takes picture 1 + 0
            // = 1. An empty name falls back on the box picture.
            const int pattern = column % 2 + 2 * (row % 2);
            const std::string& tile = tilePictures[pattern];
            const Point at = positionOf({column, row});
            // Ordered by picture, the whole ground takes four draw calls.
            addSprite(m_pTile, tile.empty() ? kBoxPicture : tile, {.at = at, .z = pattern});
            addSprite(m_pBox, kBoxPicture, {.at = at});
        }
    }
}

RoadBoard::Skin RoadBoard::buildSkin(Node& node, std::string_view picture) {
    Skin skin{};
    for (int column = 0; column < kWindow; ++column) {
        for (int row = 0; row < kWindow; ++row) {
            // Stored column by column; skinCell relies on the same order.
            skin[column * kWindow + row] = addSprite(node, picture, {.at = positionOf({column, row}), .scale = 2});
        }
    }
    hideSkin(node, skin);
    return skin;
}

void RoadBoard::hideSkin(Node& node, const Skin& skin) const {
    // Hiding also moves the cells round the party's present cell. Without that, new marks would
    // appear round a cell that the party has left.
    node.setPosition(positionOf(m_party - kWindowMiddle));
    for (Sprite* cell : skin) cell->setVisible(false);
}

// Null for an offset outside the window, so callers must check.
Sprite* RoadBoard::skinCell(const Skin& skin, RoadCell offset) {
    if (!isInWindow(offset)) return nullptr;
    const RoadCell place = kWindowMiddle + offset;
    return skin[place.column * kWindow + place.row];
}

void RoadBoard::scroll(RoadCell step, std::function<void()> onArrival) {
    // Counted from m_party, which changes only when the slide ends, so the next step must wait for
    // the arrival. The board moves against the step: with the middle at column 4, a step to column
    // 5 takes it to minus one cell. m_party is updated before onArrival, which thus sees the new
    // cell.
    const RoadCell next = m_party + step;
    runAction(act::sequence({act::moveTo(kStepSeconds, positionOf(m_middle - next)),
                             act::call([this, next] { m_party = next; }), act::call(std::move(onArrival))}));
}

void RoadBoard::recentre() {
    // Board and road shift by opposite amounts, so nothing seems to move. With the middle at
    // column 4 and the party at 6, the board returns from minus two cells to zero while the road
    // goes two cells back.
    m_middle = m_party;
    setPosition({});
    m_road->setPosition(positionOf(kWindowMiddle - m_middle));
    // The ground repeats every two cells, so shifting it by at most one is as good as laying it anew.
    m_pTile->setPosition(positionOf({m_middle.column & 1, m_middle.row & 1}));
    // Tiles that have left the window go from the scene and the map together, so that no entry
    // keeps a pointer to a removed sprite.
    std::erase_if(m_pRoadPath, [this](const auto& entry) {
        if (isInWindow(entry.first - m_middle)) return false;
        entry.second->removeFromParent();
        return true;
    });
}

void RoadBoard::drawPath(std::span<const RoadCell> steps) {
    RoadCell cell = m_party;
    const auto lay = [&](std::size_t index, PathPiece piece) {
        // A cell that already has a tile, such as the end of the last path, keeps its sprite and
        // gets a new picture. Only a new tile starts hidden, to appear in its turn.
        Sprite*& tile = m_pRoadPath[cell];
        if (!tile) {
            tile = addAt(m_trail, Sprite::create(), {.at = positionOf(cell)});
            tile->setVisible(false);
        }
        tile->setPicture(formatText("combat/card_path_%d.png", static_cast<int>(piece)));
        tile->runAction(act::sequence({act::delay(kPathDelay * static_cast<float>(index)), act::show()}));
    };
    // Each piece lies in the cell that its step leaves. Forward, down, down, forward gives Along,
    // TurnDown, Across and DownThenForward, then End in the cell reached.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Every walk ends with a step forward, so that is how the party came to its first cell.
        lay(i, pathPiece(i == 0 ? kStepForward : steps[i - 1], steps[i]));
        cell = cell + steps[i];
    }
    lay(steps.size(), PathPiece::End);
}

void RoadBoard::showPreview(int kind, bool meetsEnemy) {
    // The pictures without an enemy come first, numbered from 1, followed by as many with one.
    // Kind 2 without an enemy is card_03.
    const int number = 1 + kind + (meetsEnemy ? static_cast<int>(g_RoadPreviewPos.size()) : 0);
    m_pRoadPreview->setPicture(formatText("combat/card_%02d_preview.png", number));
    m_pRoadPreview->setPosition(positionOf(kWindowMiddle) + g_RoadPreviewPos.at(kind));
    m_pRoadPreview->setVisible(true);
}

void RoadBoard::hidePreview() {
    m_pRoadPreview->setVisible(false);
}

void RoadBoard::clearMarks() {
    clearBuffMarks();
    hideSkin(*m_pEnemySkinNode, m_pEnemySkin);
    // Removed, not hidden, because markGoal makes new sprites each time.
    m_pBossLine->removeAllChildren();
}

void RoadBoard::clearBuffMarks() {
    hideSkin(*m_pBuffSkinNode, m_pBuffSkin);
}

void RoadBoard::markBuff(RoadCell cell, BuffType type, bool onRoad) {
    Sprite* mark = skinCell(m_pBuffSkin, cell);
    if (!mark) return;
    // Off the road the mark is hidden. A type without a picture leaves the cell as it was.
    if (!onRoad) {
        mark->stopAllActions();
        mark->setVisible(false);
    } else if (const auto index = static_cast<std::size_t>(type); index < g_BuffFileName.size()) {
        mark->setPicture(g_BuffFileName[index]);
        mark->setVisible(true);
    }
}

void RoadBoard::markEnemy(RoadCell cell) {
    if (Sprite* mark = skinCell(m_pEnemySkin, cell)) mark->setVisible(true);
}

// The column is an offset from the party, but the sprites are placed by road cell.
void RoadBoard::markGoal(int column) {
    if (!isInWindow({column, 0})) return;
    constexpr int kPieces = g_BossLineFileName.size();
    for (int row = -kReach; row <= kReach; ++row) {
        const RoadCell cell = m_party + RoadCell{column, row};
        // The piece depends on the road's row, so the pattern stays put when the party changes
        // rows. Adding kPieces handles negative rows: row -1 gives (-1 + 3) % 3 = 2.
        const int piece = (cell.row % kPieces + kPieces) % kPieces;
        addSprite(m_pBossLine, g_BossLineFileName[piece], {.at = positionOf(cell), .z = piece});
    }
}

void RoadBoard::setFightLook(bool fight) {
    // Hiding the node leaves each mark's own visibility alone, so the marks return as they were
    // after the fight.
    m_pBuffSkinNode->setVisible(!fight);
    for (const Ref<Node>& box : m_pBox->getChildren()) box->setOpacity(fight ? 64 : 255);
}

}  // namespace kavo
