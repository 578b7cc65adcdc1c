// Where the battle's cards, figures and numbers stand. Slot rectangles are designer boxes, for `GetScreenPos`;
// everything else is measured from the bottom-left corner. A figure's point is that of its feet.
#pragma once

#include <array>

#include "base/Geometry.h"

namespace kavo {

inline constexpr int kCardSlotCount = 8;
using CardSlotRects = std::array<Rect, kCardSlotCount>;

// Two rows of four.
constexpr CardSlotRects cardSlotGrid(int left, Size size) {
    CardSlotRects slots;
    for (int slot = 0; slot < kCardSlotCount; ++slot) {
        slots[slot] = Rect(Point(left + 121 * (slot % 4), slot < 4 ? 581 : 685), size);
    }
    return slots;
}

inline constexpr CardSlotRects g_CardSlotRect = cardSlotGrid(13, {90, 88});
inline constexpr CardSlotRects g_SmallCardSlotRect = cardSlotGrid(13, {10, 10});
// A newly dealt card slides in from these.
inline constexpr CardSlotRects g_CardSlotBornRect = cardSlotGrid(-471, {90, 88});
inline constexpr CardSlotRects g_SmallCardSlotBornRect = cardSlotGrid(-471, {10, 10});
// The small card of a move card that is being held.
inline constexpr CardSlotRects g_SmallCardSlotScaleRect = cardSlotGrid(13, {-10, -10});

// A card line counts only when it is released in here.
inline constexpr Rect g_TouchAvailableRect{0, 0, 480, 270};
// Holding a finger here shows the enemy's chart.
inline constexpr Rect g_EnemyDetailRect{290, 420, 180, 220};

// By move-card kind: the offset of its preview from the party's cell on the board.
inline constexpr std::array<Point, 11> g_RoadPreviewPos{{
    {128, 0},
    {256, 0},
    {384, 0},
    {128, -128},
    {128, -256},
    {256, -128},
    {256, -128},
    {128, 128},
    {128, 256},
    {256, 128},
    {256, 128},
}};

// The road in perspective, indexed by column + 7 x row. A column is a distance along the road and a row runs across
// it; the party stands in column 2 of row 4. Rows 0 and 9 are out of sight.
inline constexpr int kScreenColumns = 7;
inline constexpr auto g_MonsterScreenPos = [] {
    struct Row {
        int y;
        int x[kScreenColumns];
    };
    constexpr Row kRows[]{
        {235, {-185, -55, 80, 240, 385, 520, 630}},  {335, {-155, -30, 95, 240, 370, 495, 600}},
        {420, {-130, -10, 110, 240, 360, 470, 575}}, {480, {-105, 10, 120, 240, 350, 450, 555}},
        {530, {-85, 25, 130, 240, 340, 435, 525}},   {575, {-60, 45, 138, 240, 330, 420, 515}},
        {612, {-25, 60, 145, 240, 325, 410, 500}},   {645, {-15, 68, 150, 240, 318, 395, 488}},
    };
    std::array<Point, 10 * kScreenColumns> points;
    std::size_t next = kScreenColumns;
    for (const Row& row : kRows) {
        for (const int x : row.x) points[next++] = {x, row.y};
    }
    return points;
}();

// By team slot. In a fight the first hero stands in front, the next two on its flanks and the last behind.
inline constexpr std::array<Point, 4> g_PlayerCombatScreenPos{{{205, 435}, {140, 500}, {130, 392}, {62, 445}}};
inline constexpr std::array<Point, 4> g_PlayerResultScreenPos{{{66, 392}, {182, 392}, {298, 392}, {414, 392}}};
inline constexpr Point g_LeaderMoveScreenPos{120, 480};
inline constexpr Point g_LeaderCombatScreenPos = g_PlayerCombatScreenPos[0];
// The middle of the party, where the enemy's blows land.
inline constexpr Point g_PlayerHurtScreenPos{140, 440};

inline constexpr Point g_EnemyCombatScreenPos{365, 428};
// A boss waits beyond the right edge; in the opening and world-boss battles every enemy does.
inline constexpr Point g_BossIdleScreenPos{660, 480};
inline constexpr Point g_CGBossIdleScreenPos{720, 428};

inline constexpr Point g_ShieldEftPos = g_EnemyCombatScreenPos;
inline constexpr std::array<Point, 7> g_ShieldIconPos{
    {{176, 640}, {222, 640}, {268, 640}, {314, 640}, {360, 640}, {406, 640}, {452, 640}}};

// A floating number or icon goes from the first point to the second.
using FloatPath = std::array<Point, 2>;

constexpr FloatPath risingFrom(Point start) {
    return {start, start + Point(0, 80)};
}

inline constexpr FloatPath g_Enemy2PlayerDamageNumberScreenPos = risingFrom({140, 560});
inline constexpr FloatPath g_Player2EnmeyDamageNumberScreenPos = risingFrom({365, 550});
inline constexpr FloatPath g_PlayerBuffGetScreenPos = risingFrom({120, 580});
inline constexpr FloatPath g_TeamStealBuffGetScreenPos = risingFrom({140, 540});
inline constexpr std::array<FloatPath, 4> g_PlayerStealBuffGetScreenPos{
    risingFrom(g_PlayerCombatScreenPos[0] + Point(0, 100)), risingFrom(g_PlayerCombatScreenPos[1] + Point(0, 100)),
    risingFrom(g_PlayerCombatScreenPos[2] + Point(0, 100)), risingFrom(g_PlayerCombatScreenPos[3] + Point(0, 100))};

}  // namespace kavo
