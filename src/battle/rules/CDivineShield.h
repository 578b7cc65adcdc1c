// A boss's divine shield: layers that absorb every attack until enough attacks of the right kind have broken them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/rules/DamageValue.h"
#include "core/data/tables/BattleTables.h"

namespace kavo {

struct ShieldDetail {
    enum class Kind { ByJob, ByHero };

    Kind kind = Kind::ByJob;
    std::int32_t count = 0;  // the fitting attacks that it still takes
    std::vector<conditioninfo> conditions;
    std::string text;
    std::string name;
};

class CDivineShield {
public:
    static constexpr int kMaxLayers = 7;

    // An id without a definition gives a shield without layers.
    explicit CDivineShield(std::uint32_t id);

    void ResetShield();
    bool HasShield() const { return !m_layers.empty(); }
    int GetShieldCnt() const { return static_cast<int>(m_layers.size()); }
    // The layers that are left; the first is the one being attacked.
    const std::vector<ShieldDetail>& GetCurrentShield() const { return m_layers; }

    // Whether the attack fits the current layer; one that does also wears it down.
    bool IsCondition(const std::vector<AttackDetail>& details);

private:
    void ParseShield();
    void UpdateShieldState();

    std::uint32_t m_id;
    std::vector<ShieldDetail> m_layers;
};

}  // namespace kavo
