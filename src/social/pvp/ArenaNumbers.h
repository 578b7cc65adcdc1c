// The numbers of a replayed step: the damage over its target, and the attributes that float from both units.
#pragma once

#include "base/Geometry.h"
#include "social/pvp/ArenaData.h"

namespace kavo {

class CNumber;
class ILayer;

class ArenaNumbers {
public:
    explicit ArenaNumbers(ILayer& screen);

    // Readies the step's damage, unseen until the blow lands.
    void prepare(const ArenaData& step, std::size_t targetRow);
    void showDamage();
    void clear();

    // A second from now, floats every change that is not 0 up from that place.
    void showPlayerBuffer(const ArenaData::Buffs& changes, Point place);

private:
    using Pair = std::array<CNumber*, 2>;

    const Pair& current() const { return m_critical ? m_criticalPair : m_normalPair; }

    ILayer& m_screen;
    Pair m_normalPair{};
    Pair m_criticalPair{};
    CNumber* m_total = nullptr;
    bool m_critical = false;
};

}  // namespace kavo
