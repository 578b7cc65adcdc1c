// The numbers of a replayed step: the damage over its target, and the attributes that float from both units.
#pragma once

#include "base/Geometry.h"
#include "core/data/tables/Attributes.h"
#include "roster/ObjectUnitInfo.h"
#include "social/pvp/ArenaData.h"

namespace kavo {

class CAnim;
class CEffect;
class CNumber;
class ILayer;
class Node;

class ArenaNumbers {
public:
    explicit ArenaNumbers(ILayer& screen);

    // Readies the step's damage, unseen until the blow lands.
    void prepare(const ArenaData& step, std::size_t targetRow);
    void showDamage();
    void clear();

    // A second from now, floats every change that is not 0 up from that row of the side.
    void showPlayerBuffer(const ArenaData::Buffs& changes, ArenaSide side, std::size_t row);
    // Hides a change's effect once it has played.
    void onEffectComplete(const CAnim* anim) const;

private:
    using Pair = std::array<CNumber*, 2>;

    // What shows the changes of one attribute in one row: made when the playback opens, used by every change.
    struct BuffFloat {
        Node* gainIcon = nullptr;
        Node* lossIcon = nullptr;
        CNumber* gainNumber = nullptr;
        CNumber* lossNumber = nullptr;
        CEffect* effect = nullptr;
    };
    using RowFloats = std::array<BuffFloat, kAttributeCount>;

    static BuffFloat makeFloat(ILayer& screen, std::size_t attribute, Point row);
    void floatChange(ArenaSide side, std::size_t row, std::size_t attribute, std::int32_t change) const;

    const Pair& current() const { return m_critical ? m_criticalPair : m_normalPair; }

    ILayer& m_screen;
    Pair m_normalPair{};
    Pair m_criticalPair{};
    CNumber* m_total = nullptr;
    bool m_critical = false;
    std::array<std::array<RowFloats, kTeamSize>, std::size(kArenaSides)> m_buffFloats{};
};

}  // namespace kavo
