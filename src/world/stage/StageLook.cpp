/*
 * Draws the parts of a stage that several panels share, each onto a panel and at a place that the
 * caller chooses. Texts come straight from the stage's row, while the stars come from the player's
 * data and the boss icon from the combat map of the stage.
 */
#include "world/stage/StageLook.h"

#include "core/data/CMyInfo.h"
#include "core/data/tables/BattleTables.h"
#include "core/data/tables/MapTables.h"
#include "ui/layout/AddWidgets.h"
#include "world/BossLook.h"

namespace kavo {
namespace {

Color staminaOutline(StageKind kind) {
    switch (kind) {
        case StageKind::Normal: return {125, 70, 11};
        case StageKind::Hard: return {128, 60, 213};
        case StageKind::StoryBoss: return {233, 145, 42};
        default: return kBlack;
    }
}

}  // namespace

void addStageName(Node& panel, const Mapdiaoluounit& stage, Point at, Size box, TextAlignment align) {
    addStrokeLabel(panel, stage.name, {.size = 20, .color = {255, 254, 198}, .box = box, .align = align}, {.at = at},
                   {107, 75, 34});
}

void addStaminaCost(Node& panel, const Mapdiaoluounit& stage, Point at) {
    addStrokeLabel(panel, std::to_string(stage.stamina), {.size = 20}, {.at = at}, staminaOutline(stage.kind));
}

void addFigure(Node& panel, std::uint32_t value, Point at, Size box) {
    addLabel(panel, std::to_string(value), {.size = 16, .box = box, .align = TextAlignment::Right}, {.at = at});
}

void addStars(Node& panel, const Mapdiaoluounit& stage, std::string_view picture, Point first, float pitch) {
    constexpr int kMostStars = 3;
    // The count is capped, so a larger stored number cannot draw past the third star.
    const int stars = std::min<int>(g_pMyInfo->GetStarByMapid(stage.mapId), kMostStars);
    for (int star = 0; star < stars; ++star) {
        // With a first x of 183 and a pitch of 35, three stars stand at 183, 218 and 253.
        addSprite(panel, picture, {.at = first + Point(pitch * static_cast<float>(star), 0)});
    }
}

bool addBossIcon(Node& panel, const Mapdiaoluounit& stage, Point at, BossRow bossRow) {
    const CombatMap* road = GetCombatMapByMapId(stage.mapId);
    // The road is tested first, so its monster id is read only when the stage has a combat map.
    // Required also asks for a row in the monster table.
    const bool known = road && (bossRow == BossRow::Optional || GetMonsterInfoByid(road->monsterId));
    const std::string picture = known ? bossIconPicture(road->monsterId) : "";
    if (!picture.empty()) addSprite(panel, picture, {.at = at});
    return !picture.empty();
}

}  // namespace kavo
