/*
 * Creates the battle's figures from the map, finds them by cell and puts them on the screen. The
 * lists run in the order of the map's placements, which is how figures are matched with their loot
 * and tile data. Figures are made hidden where addObject builds them, and placeAll later shows
 * those near the party. Bosses have no cell, so they are kept out of placing and come on when the
 * road's events call for them.
 */
#include "battle/road/RoadObjects.h"

#include <algorithm>

#include "actions/Actions.h"
#include "battle/BattleLayout.h"
#include "battle/display/ShieldDisplay.h"
#include "battle/figures/CAvtAction.h"
#include "battle/figures/CAvtBuff.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtItem.h"
#include "battle/figures/CSixPoly.h"
#include "battle/road/EnemyFigure.h"
#include "battle/road/RoadWalk.h"

namespace kavo {
namespace {

constexpr float kObjectScale = 0.5f;
constexpr int kObjectZ = 2;
constexpr int kTileEffectZ = 20;

// In the table of screen positions: the party's cell, the rows that have positions, and those whose figures show.
constexpr RoadCell kPartyOnScreen{2, 4};
constexpr int kNearestRow = 1;
constexpr int kFarthestRow = 8;
constexpr int kNearestShownRow = 2;
constexpr int kFarthestShownRow = 6;

constexpr std::size_t kWorldBossForms = 5;

// The first of five consecutive ids: map 7 uses 149985 to 149989. Other maps have no such forms.
std::optional<std::uint32_t> firstWorldBossForm(int mapId) {
    switch (mapId) {
        case 7: return 149985;
        case 8: return 149995;
        default: return std::nullopt;
    }
}

// The name comes from the server and becomes part of a path.
bool isPlainName(std::string_view name) {
    // A name with a slash, a backslash or two dots in a row is refused, and the tile then goes
    // without its effect.
    return name.find_first_of("/\\") == name.npos && name.find("..") == name.npos;
}

bool hasTriggerEffect(TileKind kind) {
    return kind == TileKind::Trap || kind == TileKind::MagicTrap || kind == TileKind::Pause;
}

void putOnCell(RoadFigure& figure, const MapPlacement& placement) {
    const RoadCell cell = RoadGrid::cellOf(placement);
    figure.column = cell.column;
    figure.row = cell.row;
}

// Skipping taken figures matters because the grid still names their cells, and another figure may
// share the cell.
template <class Figure>
Figure* firstAt(const std::vector<Figure*>& figures, RoadCell cell) {
    const auto found =
        std::ranges::find_if(figures, [&](const Figure* figure) { return !figure->taken && cellOf(*figure) == cell; });
    return found != figures.end() ? *found : nullptr;
}

}  // namespace

RoadCell cellOf(const RoadFigure& figure) {
    return {figure.column, figure.row};
}

// The party's own offset 0, 0 leads to column 2, row 4 of the table. RoadGrid::offset gives rows
// from -4 to 5, thus table rows 0 to 9, of which 0 and 9 have no position.
std::optional<Point> screenPosOf(RoadCell offset) {
    const auto [column, row] = kPartyOnScreen + offset;
    if (column < 0 || column >= kScreenColumns || row < kNearestRow || row > kFarthestRow) return std::nullopt;
    return g_MonsterScreenPos[column + kScreenColumns * row];
}

void RoadObjects::build() {
    const CombatMap noObjects;
    // Without a map the empty one stands in, so the steps below need no check. It ends with this
    // method, so they must not keep a reference to it.
    const CombatMap& map = state().m_pCombatMap ? *state().m_pCombatMap : noObjects;
    m_grid = RoadGrid(map);
    init_AllEnemy(map);
    if (state().m_bWorldBoss) initWorldBossForms(map);
    init_AllItem(map);
    init_AllBuff(map);
    init_AllAction(map);
    // Comes last, since it goes through the lists that the calls above fill.
    placeAll();
}

// Every monster is entered in m_monsters, whatever its role, so that onAnimEvent can reach its
// effects.
CAvtEnemy* RoadObjects::init_Enemy(std::uint32_t monsterId, bool isBoss) {
    return m_monsters.emplace_back(addEnemyFigure(screen(), monsterId, isBoss));
}

CAvtEnemy* RoadObjects::initRoadEnemy(std::uint32_t monsterId, const CombatMap& map, std::size_t index) {
    CAvtEnemy* enemy = init_Enemy(monsterId, false);
    // An index beyond the map's enemies leaves the figure's cell as it was made.
    if (index < map.enemies.size()) putOnCell(*enemy, map.enemies[index]);
    enemy->loot = entryAt(g_vMonsterLoot, index);
    return enemy;
}

void RoadObjects::init_AllEnemy(const CombatMap& map) {
    // The size of the list before the push is the index of this placement, and so of its loot.
    for (const MapPlacement& placement : map.enemies)
        m_pEnemy.push_back(initRoadEnemy(placement.id, map, m_pEnemy.size()));
    for (const MapPlacement& placement : map.bosses)
        init_Boss_Shield(*m_pBoss.emplace_back(init_Enemy(placement.id, true)));
}

// All bosses of a stage get the same shield. A badge of 0 means none. The id has to be set first,
// because the display is refreshed from the shield that this creates.
void RoadObjects::init_Boss_Shield(CAvtEnemy& boss) {
    const Mapdiaoluounit* stage = state().m_pMapInfo;
    if (!stage || stage->badgeValue == 0) return;

    boss.SetShieldbyId(stage->badgeValue);
    boss.shieldDownRound = static_cast<int>(stage->shieldValue);
    part<ShieldDisplay>().RefreshShield(*boss.shield);
    if (CSixPoly* chart = boss.chart.get()) chart->setShieldid(stage->badgeValue);
}

void RoadObjects::initWorldBossForms(const CombatMap& map) {
    const std::optional<std::uint32_t> first = firstWorldBossForm(g_nCombatMapID);
    for (std::uint32_t form = 0; first && form < kWorldBossForms; ++form) {
        // Index 0 gives each form the cell and loot of the map's first enemy, whose place it may
        // take later.
        m_pWBBossForm.push_back(initRoadEnemy(*first + form, map, 0));
    }
}

template <class Figure>
Figure* RoadObjects::addObject(const MapPlacement& placement) {
    Figure* figure = screen().addAnim(Figure::create(placement.id, kObjectScale));
    figure->playIdle();
    figure->setVisible(false);
    figure->setZOrder(kObjectZ);
    putOnCell(*figure, placement);
    return figure;
}

void RoadObjects::init_AllItem(const CombatMap& map) {
    for (const MapPlacement& placement : map.treasures) {
        auto* chest = addObject<CAvtItem>(placement);
        chest->loot = entryAt(g_vTreasureLoot, m_pItem.size());
        // A chest missing from the table keeps the kinds it was made with.
        if (const baoxianginfo* row = GetChestByid(placement.id)) {
            chest->kind = row->kind;
            chest->visualKind = row->visualKind;
        }
        m_pItem.push_back(chest);
    }
}

void RoadObjects::init_AllBuff(const CombatMap& map) {
    for (const MapPlacement& placement : map.buffs) {
        auto* buff = m_pBuff.emplace_back(addObject<CAvtBuff>(placement));
        buff->setBuffInfo(GetBuffByid(placement.id));
        // Attack and defence buffs take their strength from the battle's rates, cut to whole
        // numbers, instead of from the buff table.
        if (buff->info.type == BuffType::Attack) buff->info.value = static_cast<int>(g_nBuffEnhanceRate[0]);
        if (buff->info.type == BuffType::Defence) buff->info.value = static_cast<int>(g_nBuffEnhanceRate[1]);
    }
}

void RoadObjects::init_AllAction(const CombatMap& map) {
    for (const MapPlacement& placement : map.actions) {
        auto* tile = addObject<CAvtAction>(placement);
        const actioninfo& info = tile->info = entryAt(g_vCombatActions, m_pAction.size());
        if (hasTriggerEffect(info.kind) && isPlainName(info.effect)) {
            tile->triggerEffect = screen().initEffectbyName(info.effect, g_LeaderMoveScreenPos, kTileEffectZ);
        }
        // For an ambush the value is a monster id. This enemy is not entered in m_pEnemy, so no
        // lookup by cell finds it and placeAll never shows it; springAmbush does.
        if (info.kind == TileKind::Ambush) tile->enemy = init_Enemy(info.value, false);
        m_pAction.push_back(tile);
    }
}

void RoadObjects::onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) {
    if (!CAnim::isComplete(type)) return;
    for (CAvtEnemy* monster : m_monsters) monster->effects->callback_anim(&anim, type, movement);
}

CAvtEnemy* RoadObjects::currentBoss() const {
    return m_pBoss.empty() ? nullptr : m_pBoss[m_nBossIndex];
}

CAvtEnemy* RoadObjects::lastBoss() const {
    return m_pBoss.empty() ? nullptr : m_pBoss.back();
}

// The index moves only if another boss follows. After the last one the result is null and
// currentBoss still returns that boss.
CAvtEnemy* RoadObjects::advanceToNextBoss() {
    return m_nBossIndex + 1 < m_pBoss.size() ? m_pBoss[++m_nBossIndex] : nullptr;
}

// The new form takes the old one's slot, so enemyAt finds it from now on. The old figure is hidden
// first, since afterwards neither hideAll nor placeAll would reach it. A form that does not exist
// changes nothing.
void RoadObjects::useWorldBossForm(std::size_t form) {
    if (form >= m_pWBBossForm.size() || m_pEnemy.empty()) return;
    m_pEnemy.front()->setVisible(false);
    m_pEnemy.front() = m_pWBBossForm[form];
}

CAvtEnemy* RoadObjects::enemyAt(RoadCell cell) const {
    return firstAt(m_pEnemy, cell);
}

CAvtItem* RoadObjects::chestAt(RoadCell cell) const {
    return firstAt(m_pItem, cell);
}

CAvtBuff* RoadObjects::buffAt(RoadCell cell) const {
    return firstAt(m_pBuff, cell);
}

CAvtAction* RoadObjects::triggerTileAt(RoadCell cell) const {
    return firstAt(m_pAction, cell);
}

std::vector<RoadFigure*> RoadObjects::figuresOnCells() const {
    std::vector<RoadFigure*> figures(m_pEnemy.begin(), m_pEnemy.end());
    figures.insert(figures.end(), m_pItem.begin(), m_pItem.end());
    figures.insert(figures.end(), m_pBuff.begin(), m_pBuff.end());
    figures.insert(figures.end(), m_pAction.begin(), m_pAction.end());
    return figures;
}

void RoadObjects::hideAll() {
    for (RoadFigure* figure : figuresOnCells()) figure->setVisible(false);
    // Bosses are not among the figures on cells and need their own loop.
    for (CAvtEnemy* boss : m_pBoss) boss->setVisible(false);
}

void RoadObjects::placeAll(RoadCell step) {
    for (RoadFigure* figure : figuresOnCells()) {
        if (!figure->taken && RoadGrid::contains(cellOf(*figure))) refresh_screenpos(*figure, step);
    }
}

// The window's cell is still the one before the step, so the target is reckoned from the cell
// after it. With the window at column 10, a step forward and a figure at column 13, the offset is
// 2 and the slide starts from 3.
void RoadObjects::refresh_screenpos(RoadFigure& figure, RoadCell step) {
    const RoadCell from = part<RoadWalk>().windowCell();
    const RoadCell offset = RoadGrid::offset(from + step, cellOf(figure));
    const std::optional<Point> target = screenPosOf(offset);
    if (!target) return;

    // In a staged battle an enemy waits off the screen until its fight brings it on.
    if (!state().isStaged()) {
        // It starts from its cell, wherever a fight has left it; one that was out of sight has nowhere to start from.
        figure.stopAllAction();
        figure.setPosition(screenPosOf(offset + step).value_or(*target));
        // Without a step the figure simply stands on its cell.
        if (step != RoadCell{}) figure.runAction(act::moveTo(kStepSeconds, *target));
    }
    const int row = kPartyOnScreen.row + offset.row;
    // Nearer rows get the higher order: row 2 gets 16, row 6 gets 8.
    figure.setZOrder((RoadGrid::kRows - row) * 2);
    // Rows 1, 7 and 8 have positions but do not switch a figure on, so it can slide in from there.
    if (row >= kNearestShownRow && row <= kFarthestShownRow) figure.setVisible(true);
}

}  // namespace kavo
