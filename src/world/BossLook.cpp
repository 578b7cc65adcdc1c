/*
 * Looks a monster up in the tables and turns its record into an icon path or a hint text.
 */
#include "world/BossLook.h"

#include "core/data/tables/BattleTables.h"
#include "core/data/tables/ResourceTables.h"
#include "files/Assets.h"
#include "ui/text/TextTable.h"

namespace kavo {

std::string bossIconPicture(std::uint32_t monsterId) {
    constexpr std::size_t kIconName = 1;
    const zhanhunziyuaninfo* resource = getUnitResource(monsterId, FigureKind::Monster);
    if (!resource) return {};
    const std::string picture = formatText("icons/%s.png", resource->name(kIconName));
    // A missing picture file gives the placeholder, while a missing record gives an empty path,
    // which the caller has to expect.
    return assets::exists(picture) ? picture : "icons/none_icon.png";
}

std::string bossTypeText(std::uint32_t monsterId) {
    // Indexed by monster type, and the key numbers do not follow it: type 0 reads tip4 and type 2
    // reads tip0. A type of 5 or more gives no text.
    constexpr std::string_view kKeys[] = {"qmv_dlg_layermap_tip4", "qmv_dlg_layermap_tip1", "qmv_dlg_layermap_tip0",
                                          "qmv_dlg_layermap_tip3", "qmv_dlg_layermap_tip2"};
    const MonsterInfo* monster = GetMonsterInfoByid(monsterId);
    const std::uint32_t type = monster ? monster->type : 0;
    return type < std::size(kKeys) ? getStringByName(kKeys[type]) : std::string();
}

}  // namespace kavo
