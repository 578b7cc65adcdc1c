/*
 * Builds the text for a set's bonuses from the table row and translated strings.
 * `getTaozhuangContent` puts the heading in front of the list that `getTaozhuangEffect` makes, and
 * both turn the number of pieces into an index from 0.
 */
#include "equipment/SetBonusText.h"

#include "core/data/tables/EquipmentTables.h"
#include "ui/text/TextTable.h"

namespace kavo {
namespace {

constexpr unsigned kFewestPieces = 2;
constexpr unsigned kWholeSet = 4;

constexpr std::string_view kHeadingKeys[] = {"qmv_dlg_wepaonop_1", "qmv_dlg_wepaonop_2", "qmv_dlg_wepaonop_3"};

// In the order in which a line lists them.
constexpr std::pair<SetBonusKind, std::string_view> kBonusKeys[] = {
    {kSetCritical, "qmv_dlg_wepaonop_11"},   {kSetHp, "qmv_dlg_wepaonop_9"},
    {kSetMagicAttack, "qmv_dlg_wepaonop_6"}, {kSetMagicDefence, "qmv_dlg_wepaonop_8"},
    {kSetAttack, "qmv_dlg_wepaonop_5"},      {kSetDefence, "qmv_dlg_wepaonop_7"},
    {kSetRecovery, "qmv_dlg_wepaonop_10"},
};

// Has to be asked before `kFewestPieces` is subtracted: the count is unsigned, so 1 - 2 would wrap
// to a huge index. Two, three and four pieces give the indexes 0, 1 and 2.
bool givesBonus(unsigned pieces) {
    return pieces >= kFewestPieces && pieces <= kWholeSet;
}

}  // namespace

std::string getTaozhuangContent(const WeaponTier& set, unsigned pieces) {
    if (!givesBonus(pieces)) return {};
    return getStringByName(kHeadingKeys[pieces - kFewestPieces]) + getStringByName("qmv_dlg_wepaonop_0") +
           getStringByName("qmv_dlg_wepaonop_4") + getTaozhuangEffect(set, pieces);
}

// The cast keeps the bits, so a stored -1 is written as 4294967295.
std::string setBonusFigure(std::int32_t word) {
    return std::to_string(static_cast<std::uint32_t>(word));
}

std::string getTaozhuangEffect(const WeaponTier& set, unsigned pieces) {
    if (!givesBonus(pieces)) return {};
    const SetBonus& bonus = set.bonuses[pieces - kFewestPieces];
    std::string text;
    for (const auto& [kind, key] : kBonusKeys) {
        if (bonus[kind] == 0) continue;
        // Only the whole set's list has commas, and none before its first bonus. Kinds with a
        // value of 0 are left out altogether.
        if (pieces == kWholeSet && !text.empty()) text += ',';
        text += setBonusFigure(bonus[kind]) + getStringByName(key);
    }
    return text;
}

}  // namespace kavo
