/*
 * Holds the arithmetic of evolution and the list of candidate materials. Picks in
 * `EvolutionMaterials` add up to a gain, which `previewEvolution` turns into a stage and two bar
 * percentages. Items are kept in rising order of worth, so whenever a limit cuts a selection
 * short, the cheaper ones are taken first.
 */
#include "equipment/evolution/EvolutionRules.h"

#include <algorithm>

#include "core/data/tables/EquipmentTables.h"

namespace kavo {
namespace {

constexpr std::size_t kMostPickedByTouch = 100;
constexpr std::size_t kMostPickedByQuality = 101;
constexpr std::size_t kMostInRequest = 99;

bool compareweaponlow(const EvolutionMaterials::weaponList& a, const EvolutionMaterials::weaponList& b) {
    const auto worth = [](const serverWeaponInfo& item) {
        // An item of quality 2 at strengthen level 3 with no experience is worth 20 + 15 = 35.
        return std::uint64_t{item.evolveExp} + item.cell->quality * 10U + item.strengthenLevel * 5U;
    };
    return worth(a.info) < worth(b.info);
}

int percentThrough(std::size_t stage, std::uint32_t exp) {
    // `stage` must lie below the last one, because the next stage's start is read as well.
    const std::uint32_t low = weaponjinjieexp[stage];
    const std::uint32_t high = weaponjinjieexp[stage + 1];
    // In single precision, which puts a few figures one below their exact percentage (1060 of 2000 is 52).
    const auto part = static_cast<float>(std::clamp(exp, low, high) - low) / static_cast<float>(high - low);
    return static_cast<int>(part * 100);
}

}  // namespace

std::uint32_t getWeaponEvolProper(unsigned strengthenLevel, unsigned stage, std::uint32_t factor) {
    // Levels 1 to 9 give no step, 10 gives one and 19 two. Level 0 is handled apart because the
    // unsigned subtraction would wrap.
    const unsigned steps = strengthenLevel == 0 ? 0 : (strengthenLevel - 1) / 9;
    return steps * stage * factor / 40;
}

std::uint64_t expAsMaterial(const serverWeaponInfo& material, const WeaponCell& row) {
    // Three tenths of the experience already fed to it is passed on: 2500 yields 750 on top of the
    // row's own amount.
    return row.materialExp + std::uint64_t{material.evolveExp} * 3 / 10;
}

EvolutionPreview previewEvolution(std::uint32_t exp, std::uint64_t gain) {
    const auto total = static_cast<std::uint32_t>(std::min<std::uint64_t>(exp + gain, weaponjinjieexp.back()));
    const std::uint8_t stage = weaponStageByExp(total);
    // The last stage has no way of its own to go, so the bars stay on the one that leads to it.
    const std::size_t barStage = std::min<std::size_t>(stage, kLastEvolveStage - 1);
    // Both bars use the stage reached. From 1500 with a gain of 1000, the total 2500 is in stage
    // 1, so the current bar falls to 0 and the preview shows 500 of 4000, or 12.
    return {stage, percentThrough(barStage, exp), percentThrough(barStage, total)};
}

EvolutionMaterials::EvolutionMaterials(const std::vector<serverWeaponInfo>& items) {
    for (const serverWeaponInfo& item : items) m_entries.push_back({item});
    std::ranges::stable_sort(m_entries, compareweaponlow);
}

std::size_t EvolutionMaterials::pickedCount() const {
    return std::ranges::count(m_entries, true, &weaponList::picked);
}

std::uint64_t EvolutionMaterials::gain() const {
    std::uint64_t sum = 0;
    for (const auto& [item, picked] : m_entries) {
        if (picked) sum += expAsMaterial(item, *item.cell);
    }
    return sum;
}

std::vector<std::uint32_t> EvolutionMaterials::requestIds() const {
    std::vector<std::uint32_t> ids;
    for (const auto& [item, picked] : m_entries) {
        if (picked && ids.size() < kMostInRequest) ids.push_back(item.itemId);
    }
    return ids;
}

bool EvolutionMaterials::toggle(std::size_t index) {
    bool& picked = m_entries[index].picked;
    // The limit applies to new picks only, so an item can still be unpicked when it is reached.
    if (!picked && pickedCount() >= kMostPickedByTouch) return false;
    picked = !picked;
    return true;
}

void EvolutionMaterials::pickQuality(std::uint8_t quality) {
    std::size_t count = 0;
    for (auto& [item, picked] : m_entries) {
        // Assigns every flag, so earlier picks of other qualities are dropped.
        picked = item.cell->quality == quality && count < kMostPickedByQuality;
        if (picked) ++count;
    }
}

void EvolutionMaterials::unpickAll() {
    for (weaponList& entry : m_entries) entry.picked = false;
}

}  // namespace kavo
