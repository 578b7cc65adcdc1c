/*
 * Works out which table ids stand on each handbook page and sorts the ids the server reports into
 * the same categories and pages. The listing side is static and reads the global tables on each
 * call; the collected side is kept in the Handbook object. Both use pageOf and isSpecial, so a
 * collected id lands on the page that its table row belongs to.
 */
#include "main/system/Handbook.h"

#include <algorithm>

#include "core/data/tables/BattleTables.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

using Ids = std::vector<std::uint32_t>;

// Outside 0 to 3 for a quality that does not exist.
int pageOf(std::uint8_t quality) {
    // Quality S gives page 0 and the next one down page 1; one above S would give -1.
    return kQualityS - quality;
}

bool isSpecial(const UnitInfo& unit) {
    return unit.base.cardType != CardType::Hero;
}

Ids heroes(int page) {
    Ids ids;
    // Lineup members come first, in lineup order and without a check of their quality or for
    // repeats. The remaining heroes of the page follow in table order.
    for (const LineUp* lineup : Handbook::lineups(HandbookCategory::Heroes, page)) {
        ids.insert(ids.end(), lineup->members.begin(), lineup->members.end());
    }
    for (const UnitInfo& unit : g_vUnitInfo) {
        if (isSpecial(unit) || pageOf(unit.base.quality) != page) continue;
        // Keeps a hero already listed through a lineup from appearing again further down.
        if (std::ranges::count(ids, unit.base.unitId) == 0) ids.push_back(unit.base.unitId);
    }
    return ids;
}

Ids specialHeroes() {
    std::vector<const UnitInfoBase*> units;
    for (const UnitInfo& unit : g_vUnitInfo) {
        if (isSpecial(unit)) units.push_back(&unit.base);
    }
    const auto objcomparebytype = [](const auto* a, const auto* b) { return a->cardType > b->cardType; };
    // Higher card types come first. The stable sort keeps table order within a type, so the
    // display order doesn't vary between calls.
    std::stable_sort(units.begin(), units.end(), objcomparebytype);

    Ids ids;
    for (const UnitInfoBase* unit : units) ids.push_back(unit->unitId);
    return ids;
}

Ids equipment(int page) {
    Ids ids;
    for (const WeaponCell& row : g_vWeaponCell) {
        if (pageOf(row.quality) == page) ids.push_back(row.id);
    }
    return ids;
}

Ids monsters() {
    Ids ids;
    for (const Guaiwutujian& entry : g_vGuaiwutujian) ids.push_back(entry.id);
    return ids;
}

}  // namespace

Packet collectionRequest(CollectionKind kind) {
    return Packet(msg::Handbook).writeU8(kind);
}

Ids Handbook::entries(HandbookCategory category, int page) {
    switch (category) {
        case HandbookCategory::Heroes: return heroes(page);
        case HandbookCategory::SpecialHeroes: return page == 0 ? specialHeroes() : Ids();
        case HandbookCategory::Equipment: return equipment(page);
        case HandbookCategory::Monsters: return page == 0 ? monsters() : Ids();
    }
    return {};
}

std::vector<const LineUp*> Handbook::lineups(HandbookCategory category, int page) {
    std::vector<const LineUp*> found;
    // Only hero pages 0 and 1 have lineups, each with its own list of indexes.
    if (category != HandbookCategory::Heroes || page > 1) return found;
    for (const std::uint32_t index : page == 0 ? g_vpiclineups : g_vpiclineupa) {
        // An index past the end of the table is skipped. The pointers lead into g_vlineup itself,
        // so they hold only while that table is unchanged.
        if (index < g_vlineup.size()) found.push_back(&g_vlineup[index]);
    }
    return found;
}

CollectionKind Handbook::readCollection(Packet& packet) {
    const auto kind = packet.read<CollectionKind>();
    // The payload is the kind, a 16-bit count and then that many 32-bit ids. The count is read
    // first, as the argument of readList.
    for (const std::uint32_t id : packet.readList<std::uint32_t>(packet.readU16())) collect(kind, id);
    return kind;
}

void Handbook::collect(CollectionKind kind, std::uint32_t id) {
    const auto add = [this, id](HandbookCategory category, int page) {
        // Drops a quality without a page: four steps below S gives page 4, which is outside 0 to
        // 3.
        if (page >= 0 && page < kHandbookPages) m_collected[static_cast<int>(category)][page].push_back(id);
    };
    // Each table is searched only for its own kind, so an id used in several tables can't match
    // the wrong one. The server's single hero list is split here into ordinary and special heroes.
    if (const UnitInfo* unit = kind == CollectionKind::Heroes ? GetUnitInfoByid(id) : nullptr) {
        if (isSpecial(*unit)) {
            add(HandbookCategory::SpecialHeroes, 0);
        } else {
            add(HandbookCategory::Heroes, pageOf(unit->base.quality));
        }
    } else if (const WeaponCell* row = kind == CollectionKind::Equipment ? GetWeaponCellByid(id) : nullptr) {
        add(HandbookCategory::Equipment, pageOf(row->quality));
    } else if (kind == CollectionKind::Monsters && GetguaiwuziyuaninfoByid(id)) {
        add(HandbookCategory::Monsters, 0);
    }
}

const std::vector<std::uint32_t>& Handbook::collected(HandbookCategory category, int page) const {
    // A page out of range throws std::out_of_range, while the category is not checked. The
    // reference shows later additions, and these can invalidate iterators into the list.
    return m_collected[static_cast<int>(category)].at(page);
}

}  // namespace kavo
