/*
 * Turns quest definitions and map tables into the texts and reward lines of the quest pages. The
 * functions that take a quest id look for a definition first and otherwise use the id as a map id,
 * so callers can pass either. Rewards depend on the map row alone.
 */
#include "world/quest/QuestTexts.h"

#include <algorithm>
#include <optional>

#include "core/data/tables/BattleTables.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/MapTables.h"
#include "core/data/tables/SkillTables.h"
#include "core/data/tables/UnitTables.h"
#include "ui/text/TextTable.h"
#include "world/quest/CQuestMgr.h"

namespace kavo {
namespace {

// Stands in for a text that is blank although its row exists; the callers return an empty string
// when the row itself is missing.
std::string orNoData(const std::string& text) {
    return text.empty() ? getStringByName("quest_null") : text;
}

// Describes a plain map by its monster. The monster is reached through the combat map, so a gap in
// any of the three tables gives an empty text.
std::string mapGoal(std::uint32_t mapId) {
    const Mapdiaoluounit* map = GetDituName(mapId);
    const CombatMap* road = GetCombatMapByMapId(mapId);
    const MonsterInfo* monster = road ? GetMonsterInfoByid(road->monsterId) : nullptr;
    if (!map || !monster) return {};
    return formatKey("questcheck_renwumubiao", map->firstName, map->groupName, monster->name, map->shownValue);
}

std::string slotName(SlotType slot) {
    switch (slot) {
        case SlotType::Arms: return getStringByName("questreward_equipment1");
        case SlotType::Clothes: return getStringByName("questreward_equipment3");
        case SlotType::Shoes: return getStringByName("questreward_equipment4");
        case SlotType::Trousers: return getStringByName("questreward_equipment2");
    }
    return {};
}

std::string jobName(std::uint8_t jobMask) {
    switch (jobMask) {
        case 1: return getStringByName("quest_dun");
        case 2: return getStringByName("quest_jian");
        case 4: return getStringByName("quest_fa");
        default: return getStringByName("quest_gong");
    }
}

// A template, because units and summons have different row types; all it needs of a row is a
// printable name.
template <class Row>
std::optional<QuestRewardLine> creatureLine(const Row* row, std::string_view icon, std::string_view nameKey) {
    if (!row) return std::nullopt;
    return QuestRewardLine{icon, getStringByName(nameKey), formatText(": %s", row->name)};
}

std::optional<QuestRewardLine> equipmentLine(const WeaponCell* row) {
    if (!row) return std::nullopt;
    return QuestRewardLine{"quest/knight_mission_b.png", slotName(row->slotType),
                           formatText(": %s%s", row->name, jobName(row->jobMask))};
}

std::optional<QuestRewardLine> dropLine(const itemlootinfo& drop) {
    switch (drop.kind) {
        case DropKind::Unit:
            return creatureLine(GetUnitInfoByid(drop.id), "quest/knight_mission_f.png", "questreward_zh");
        case DropKind::Beast:
            return creatureLine(GetSummon(static_cast<int>(drop.id)), "quest/knight_mission_e.png", "questreward_zhs");
        case DropKind::Equipment: return equipmentLine(GetWeaponCellByid(drop.id));
        // Other kinds of drop have no line, and questRewards passes over them.
        default: return std::nullopt;
    }
}

}  // namespace

std::uint32_t questMapId(std::uint32_t questId) {
    const CQuest* quest = quests().getQuestData(questId);
    return quest ? quest->mapId : questId;
}

std::string questTitle(std::uint32_t questId) {
    if (const CQuest* quest = quests().getQuestData(questId)) return quest->name;
    const Mapdiaoluounit* map = GetDituName(questId);
    return map ? map->name : std::string();
}

std::string questOutline(std::uint32_t questId) {
    if (const CQuest* quest = quests().getQuestData(questId)) return orNoData(quest->outline);
    const Mapdiaoluounit* map = GetDituName(questId);
    return map ? orNoData(map->desc) : std::string();
}

std::string questDetail(std::uint32_t questId) {
    const CQuest* quest = quests().getQuestData(questId);
    if (!quest) return mapGoal(questId);
    // Works on a copy, as the definition is shared and must keep its '#' separators. "a#b" becomes
    // two lines split by a carriage return.
    std::string text = quest->detail;
    std::ranges::replace(text, '#', '\r');
    // The closing line needs the map's row; without one the detail stands alone.
    if (const Mapdiaoluounit* map = GetDituName(quest->mapId))
        text += formatKey("questcheck_tuijiandengji", map->shownValue);
    return text;
}

std::vector<QuestRewardLine> questRewards(const Mapdiaoluounit& map) {
    std::vector<QuestRewardLine> lines;
    const auto addAmount = [&lines](std::uint32_t amount, std::string_view icon, std::string_view nameKey) {
        // An amount of zero adds no line, so the lines stay without gaps: gold 500, crystals 0 and
        // stones 2 fill slots 0 and 1.
        if (amount != 0) lines.push_back({icon, getStringByName(nameKey), formatText("x %d", amount)});
    };
    addAmount(map.gold, "quest/knight_mission_a.png", "questreward_gcash");
    addAmount(map.crystals, "quest/knight_mission_d.png", "questreward_crystal");
    addAmount(map.stones, "quest/knight_mission_c.png", "questreward_stone");

    for (const itemlootinfo& drop : map.drops) {
        std::optional<QuestRewardLine> line = dropLine(drop);
        // Amounts come first and drops share what is left: three amounts leave five of the eight
        // slots. Drops that find no row take up no slot, and those past the last slot are left
        // out.
        if (!line || std::ssize(lines) == kQuestRewardSlots) continue;
        // A drop that isn't certain gets a suffix on its name, so the player can tell it from a
        // sure one.
        if (drop.chance < itemlootinfo::kCertain) line->name += getStringByName("quest_gailvdiaoluo");
        lines.push_back(std::move(*line));
    }
    return lines;
}

}  // namespace kavo
