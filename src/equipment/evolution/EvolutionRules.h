// The evolution (jinjie) of an equipment item, which is fed other items for their experience.
#pragma once

#include <vector>

#include "equipment/serverWeaponInfo.h"

namespace kavo {

inline constexpr std::uint8_t kLastEvolveStage = weaponjinjieexp.size() - 1;

// What a stage adds to one attribute, by that attribute's evolution factor.
std::uint32_t getWeaponEvolProper(unsigned strengthenLevel, unsigned stage, std::uint32_t factor);
// The experience that an item of that row gives as material.
std::uint64_t expAsMaterial(const serverWeaponInfo& material, const WeaponCell& row);

// Where some more experience would lead. The percentages are of the way through the stage that it leads to.
struct EvolutionPreview {
    std::uint8_t stage = 0;
    int currentPercent = 0;
    int previewPercent = 0;
};
EvolutionPreview previewEvolution(std::uint32_t exp, std::uint64_t gain);

// The items that could be fed to one, and which of them the player has picked.
class EvolutionMaterials {
public:
    struct weaponList {
        serverWeaponInfo info;
        bool picked = false;
    };

    EvolutionMaterials() = default;
    // Each item must have its table row. The least valuable come first.
    explicit EvolutionMaterials(const std::vector<serverWeaponInfo>& items);

    const std::vector<weaponList>& entries() const { return m_entries; }
    std::size_t pickedCount() const;
    std::uint64_t gain() const;
    // As many of the picked as one request carries.
    std::vector<std::uint32_t> requestIds() const;

    // False, with nothing changed, when too many are picked already.
    bool toggle(std::size_t index);
    void pickQuality(std::uint8_t quality);
    void unpickAll();

private:
    std::vector<weaponList> m_entries;
};

}  // namespace kavo
