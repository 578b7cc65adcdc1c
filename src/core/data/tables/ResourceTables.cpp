/*
 * Resolves an id to a record of names through six tables that share one row type, so a single
 * helper searches them all. getUnitResource picks the path by figure kind: heroes and monsters
 * first go through their own info row, which holds the resource id, while the other kinds are
 * looked up directly. Loaders refill these tables in place, so a returned pointer must not be kept
 * across a load.
 */
#include "core/data/tables/ResourceTables.h"

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"

namespace kavo {

namespace {

const zhanhunziyuaninfo* findResource(const ResourceTable& table, std::uint32_t id) {
    return findRow(table, &zhanhunziyuaninfo::id, id);
}

const zhanhunziyuaninfo* heroResource(std::uint32_t unitId) {
    const UnitInfo* unit = GetUnitInfoByid(unitId);
    // The unit id is not the key here: a unit 7 with picture id 3 gets record 3.
    return unit ? findResource(g_vzhanhunziyuaninfo, unit->pictureId) : nullptr;
}

// A monster may look like a hero.
const zhanhunziyuaninfo* monsterResource(std::uint32_t monsterId) {
    const MonsterInfo* monster = GetMonsterInfoByid(monsterId);
    if (!monster) return nullptr;
    const zhanhunziyuaninfo* own = GetguaiwuziyuaninfoByid(monster->resourceId);
    // The same number is tried in both tables, so a monster's own record hides a hero record with
    // an equal id.
    return own ? own : findResource(g_vzhanhunziyuaninfo, monster->resourceId);
}

}  // namespace

const std::string& zhanhunziyuaninfo::name(std::size_t index) const {
    // Static because the method returns a reference, which must outlive the call. With two names,
    // index 2 yields this string.
    static const std::string none;
    return index < names.size() ? names[index] : none;
}

const zhanhunziyuaninfo* GetguaiwuziyuaninfoByid(std::uint32_t id) {
    return findResource(g_vguaiwuziyuaninfo, id);
}

const zhanhunziyuaninfo* getSkillResource(std::uint32_t skillId) {
    return findResource(g_vjinengziyuaninfo, skillId);
}

const zhanhunziyuaninfo* getMapResource(std::uint32_t mapId) {
    return findResource(g_vdituziyuaninfo, mapId);
}

const zhanhunziyuaninfo* getGFResource(std::uint32_t beastId) {
    return findResource(g_vzhaohuanshouziyuaninfo, beastId);
}

const zhanhunziyuaninfo* getUnitResource(std::uint32_t id, FigureKind kind) {
    switch (kind) {
        case FigureKind::Hero: return heroResource(id);
        case FigureKind::Monster: return monsterResource(id);
        case FigureKind::BoardObject: return findResource(g_vdaojuziyuaninfo, id);
        case FigureKind::Beast: return getGFResource(id);
    }
    // Reached only by a value outside the four enumerators, such as one made by a cast.
    return nullptr;
}

const zhanhunziyuaninfo* getUnitPictureResource(const UnitInfo& unit) {
    // This takes two steps. If this unit has picture id 4 and unit 4 has picture id 6, the result
    // is record 6, whereas looking up this unit's own id would give record 4.
    return getUnitResource(unit.pictureId, FigureKind::Hero);
}

}  // namespace kavo
