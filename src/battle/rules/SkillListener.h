// What the rules tell the battle screen while they work. By itself it ignores everything.
#pragma once

namespace kavo {

class CDivineShield;

enum class Side { Party, Enemy };
// The marks that show a side's states.
enum class StatusMark { Immunity, Burn, Poison, Control };
inline constexpr StatusMark kStatusMarks[]{StatusMark::Immunity, StatusMark::Burn, StatusMark::Poison,
                                           StatusMark::Control};

class SkillListener {
public:
    virtual ~SkillListener() = default;

    virtual void show_combatBuff(Side, StatusMark, bool /*shown*/) {}
    // The arrows beside the heroes may have changed.
    virtual void refreshPlayerStatus() {}

    virtual void ResetEnemyRound() {}
    virtual void RefreshShield(const CDivineShield&) {}
    virtual void PlayShieldDefendEft() {}
    virtual void PlayShieldBrokenEft() {}
    // 0 to 6.
    virtual void PlayIconBrokenEft(int /*index*/) {}

    // A hero whose passive skill strikes harder every few attacks has attacked; `attacksLeft` may be negative.
    virtual void setBlowCountdown(int /*attacksLeft*/, int /*slot*/) {}
};

}  // namespace kavo
