// The tables that list names or lines under an id (ziyuan: resource). Each table gives the positions its own meaning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

struct UnitInfo;

struct zhanhunziyuaninfo {
    std::uint32_t id = 0;
    std::vector<std::string> names;

    // Empty when the record has no name at that position.
    const std::string& name(std::size_t index) const;
};

using ResourceTable = std::vector<zhanhunziyuaninfo>;

extern const ResourceTable& g_vzhanhunziyuaninfo;       // war souls, by picture id
extern const ResourceTable& g_vguaiwuziyuaninfo;        // monsters, by resource id
extern const ResourceTable& g_vjinengziyuaninfo;        // skills
extern const ResourceTable& g_vdaojuziyuaninfo;         // chests, buffs and trigger tiles
extern const ResourceTable& g_vdituziyuaninfo;          // maps
extern const ResourceTable& g_vzhaohuanshouziyuaninfo;  // summon beasts; no server publishes it
extern const ResourceTable& g_vguandiduihuainfo;        // the talk before a chapter's last boss
extern const ResourceTable& g_vhunluotishiguaiwu;       // speech lines by monster
extern const ResourceTable& g_vhunluotishiditu;         // by map
extern const ResourceTable& g_vhunluotishimoren;        // and the default ones

const zhanhunziyuaninfo* GetguaiwuziyuaninfoByid(std::uint32_t id);
const zhanhunziyuaninfo* getSkillResource(std::uint32_t skillId);
const zhanhunziyuaninfo* getMapResource(std::uint32_t mapId);
const zhanhunziyuaninfo* getGFResource(std::uint32_t beastId);

enum class FigureKind { Hero, Monster, BoardObject, Beast };

// The record of a figure by its unit id, monster id, item resource id or beast id.
const zhanhunziyuaninfo* getUnitResource(std::uint32_t id, FigureKind kind);
// The record of a war soul's icon and figure: that of the unit its picture id names.
const zhanhunziyuaninfo* getUnitPictureResource(const UnitInfo& unit);

}  // namespace kavo
