// The pictures and effects that show a gain or a loss, by its kind.
#pragma once

#include <string_view>

#include "core/data/tables/BattleTables.h"

namespace kavo {

struct BuffLook {
    std::string_view icon;
    std::string_view effect;
    std::string_view headEffect;  // on each hero's icon
    std::string_view plus;
    std::string_view digits;
    std::string_view percent;
    std::string_view minus;
    std::string_view lossDigits;
};

// Indexed by BuffType.
inline constexpr BuffLook kBuffLooks[]{
    {"combat/combat_buff_ap.png", "ap_zhandou_eft", "", "combat/buffnum/battle_plus_ap.png",
     "combat/buffnum/battle_ap_%d.png", "", "", ""},
    {"combat/combat_buff_hp.png", "hp_zhandou_eft", "hp_head_eft", "combat/buffnum/battle_plus_hp.png",
     "combat/buffnum/battle_hp_%d.png", "", "combat/buffnum2/battle_jian_hp_10.png",
     "combat/buffnum2/battle_jian_hp_%d.png"},
    {"combat/combat_buff_atk.png", "atk_zhandou_eft", "atk_head_eft", "combat/buffnum/battle_plus_atk.png",
     "combat/buffnum/battle_atk_%d.png", "combat/buffnum/battle_percent_atk.png",
     "combat/buffnum2/battle_jian_atk_10.png", "combat/buffnum2/battle_jian_atk_%d.png"},
    {"combat/combat_buff_def.png", "def_zhandou_eft", "def_head_eft", "combat/buffnum/battle_plus_def.png",
     "combat/buffnum/battle_def_%d.png", "combat/buffnum/battle_percent_def.png",
     "combat/buffnum2/battle_jian_def_10.png", "combat/buffnum2/battle_jian_def_%d.png"},
};

// The attributes come in pairs: of life, of attack and of defence.
constexpr const BuffLook& lookOfAttribute(std::size_t attribute) {
    return kBuffLooks[static_cast<std::size_t>(BuffType::Life) + attribute / 2];
}

}  // namespace kavo
