// One side of a replayed fight: its figures in their rows, its bar of icons and its combat power.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/display/CutInBand.h"
#include "battle/rules/SkillListener.h"
#include "social/pvp/FightBlock.h"

namespace kavo {

class CAvtPlayer;
class CNumber;
class ILayer;

// The rows, from the top.
inline constexpr std::array<Point, kTeamSize> g_MyPlayerPos{{{120, 480}, {120, 380}, {120, 280}, {120, 180}}};
inline constexpr std::array<Point, kTeamSize> g_EnemyPlayerPos{{{360, 480}, {360, 380}, {360, 280}, {360, 180}}};

inline Point rowPosition(ArenaSide side, std::size_t row) {
    return (side == kMySide ? g_MyPlayerPos : g_EnemyPlayerPos).at(row);
}

class ArenaTeam {
public:
    // Fields those of `units` that have a team slot. An empty slot counts as fallen and gets a figure that shows
    // nothing.
    ArenaTeam(ILayer& screen, ArenaSide side, std::span<const ObjectUnitInfo> units);

    CAvtPlayer& figure(int slot) const { return *m_members.at(slot).figure; }
    const CutInBand& cutIn(int slot) const { return m_members.at(slot).cutIn; }
    // Where the slot stands in this round; the top row for one that does not.
    std::size_t rowOf(int slot) const;

    // Moves the standing units up into the top rows.
    void closeRanks();
    void setHp(int slot, std::uint32_t hp, std::uint32_t maxHp);
    void moveHpBars();
    void updateSkillBuffer(int slot, std::uint32_t states);
    void showFall(int slot);
    void showTurnMarker();

private:
    struct Member {
        CAvtPlayer* figure = nullptr;
        CutInBand cutIn;
        Node* icon = nullptr;
        Sprite* defeatStamp = nullptr;
        Node* hpBar = nullptr;
        float hpShare = 1;
    };

    void addMember(ILayer& screen, int slot, const ObjectUnitInfo* unit);
    void addFigure(ILayer& screen, int slot, const ObjectUnitInfo& unit);
    void addSideMarks(ILayer& screen);
    void place(int slot, std::size_t row);
    void show_Buff(int slot, StatusMark mark, bool on);
    void showPower();

    ArenaSide m_side;
    std::array<Member, kTeamSize> m_members;
    std::vector<int> m_rows;  // the slots that stood when the round began
    TeamValues m_power;
    CNumber* m_powerNumber = nullptr;
    Sprite* m_turnMarker = nullptr;
    // By StatusMark. They stay transparent: whether they count as visible decides the tint of the figures.
    std::array<Sprite*, 3> m_sideMarks{};
};

}  // namespace kavo
