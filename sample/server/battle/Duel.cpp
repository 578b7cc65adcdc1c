/*
 * Plays out a whole fight between two accounts' teams at once and writes it as a list of steps for
 * the client to show. `fightDuel` fields both teams, notes their starting life and power, and lets
 * a `Referee` run the rounds, in which each blow is recorded as one step. The side with the larger
 * sum of remaining life shares wins. The two writers send the same teams and steps, and differ in
 * how the list is bounded and the result told.
 */
#include "server/battle/Duel.h"

#include <algorithm>
#include <functional>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "core/net/Packet.h"
#include "server/Account.h"
#include "server/Dice.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

using Kind = ArenaData::Kind;

// Bits of a mask, though `showSkill` sets at most one for each fighter.
enum State : std::uint32_t { kStunned = 1, kPoisoned = 2, kBurning = 4, kGuarding = 8 };

// Of the target's life, between two heroes of equal power.
constexpr int kBlowPercent = 40;
constexpr int kCriticalChance = 15;
constexpr int kSkillChance = 20;

struct Fighter {
    // Points into the account's units, so the account must stay unchanged for as long as the team
    // is in use.
    const ObjectUnitInfo* unit;
    std::uint8_t slot;
    Attributes values;
    std::uint32_t power;
    std::uint32_t hp;
};

// Those who stand, in the order of their rows.
using Team = std::vector<Fighter>;

Team fieldTeam(const Account& player) {
    Team team;
    for (std::uint8_t slot = 0; slot < kTeamSize; ++slot) {
        // Accounts number the team's places from 1, with slots here counted from 0.
        const ObjectUnitInfo* unit = findRow(player.units, &ObjectUnitInfo::teamSlot, slot + 1);
        if (!unit) continue;
        const Attributes values = fightingValues(player, *unit);
        // A hero without life is left out. `lifeLeft` and `strike` count on it, as the first
        // divides by full life and the second takes damage as a part of it.
        if (values[kHp] > 0) team.push_back({unit, slot, values, combatPower(values), values[kHp]});
    }
    return team;
}

// Adds up shares, not points: one hero at 100 of 200 and another at 50 of 100 make 1.0, as much as
// a single unhurt hero.
double lifeLeft(const Team& team) {
    double shares = 0;
    for (const Fighter& fighter : team) shares += static_cast<double>(fighter.hp) / fighter.values[kHp];
    return shares;
}

// A skill only hits harder. The states and buffs that it leaves are for show.
void showSkill(ArenaData& step, const SkillInfo& skill, const Fighter& actor) {
    const auto boost = [&](Attribute kind) {
        // Assigns and returns a tenth of the actor's value. For `StealAttack` with an attack of
        // 250, the actor shows +25 and the target -25.
        return step.actorBuffs[kind] = static_cast<int>(actor.values[kind] / 10);
    };
    switch (skill.effect) {
        case SkillEffect::Poison: step.targetStates = kPoisoned; break;
        case SkillEffect::Burn: step.targetStates = kBurning; break;
        case SkillEffect::Stun: step.targetStates = kStunned; break;
        case SkillEffect::Immunity: step.actorStates = kGuarding; break;
        case SkillEffect::AttackUp: boost(kAttack); break;
        case SkillEffect::DefenceUp: boost(kDefence); break;
        case SkillEffect::StealAttack: step.targetBuffs[kAttack] = -boost(kAttack); break;
        default: break;
    }
}

class Referee {
public:
    Referee(const GameTables& tables, Dice& dice) : m_tables(tables), m_dice(dice) {}

    // Row by row, each hero strikes the one opposite, or else the first who stands.
    void fightRound(std::uint8_t round, std::array<Team, 2>& teams, std::vector<ArenaData>& steps) {
        const auto stands = [](const Fighter& fighter) { return fighter.hp > 0; };
        // A row is a place in the list of those who stood when the round began, not a slot: if
        // slots 0, 2 and 3 stand, they fight in rows 0, 1 and 2.
        for (std::size_t row = 0; row < kTeamSize; ++row) {
            for (const ArenaSide side : kArenaSides) {
                Team& foes = teams[opposite(side)];
                Fighter* target = row < foes.size() && stands(foes[row]) ? &foes[row] : findRow(foes, stands);
                // Skipped when no foe stands, when the team has no such row, or when the actor
                // fell earlier in this round.
                if (!target || row >= teams[side].size() || !stands(teams[side][row])) continue;
                ArenaData step{.round = round, .actorIsMine = side == kMySide};
                strike(step, teams[side][row], *target);
                steps.push_back(step);
            }
        }
        // The fallen go only after the round. Erasing them sooner would move the others up a row
        // in mid-round, and some would miss their turn.
        for (Team& team : teams) std::erase_if(team, std::not_fn(stands));
    }

private:
    void strike(ArenaData& step, const Fighter& actor, Fighter& target) {
        // In round 0 no charged skill is possible, and no die is rolled for it.
        const bool charged = step.round > 0 && m_dice.chance(50);
        const SkillInfo* skill = m_tables.skill(static_cast<int>(charged ? actor.unit->skillId : actor.unit->skillId2));
        step.kind = Kind::Attack;
        // Without a skill in the tables the blow stays a plain attack, again without a roll.
        if (skill && m_dice.chance(kSkillChance)) {
            step.kind = charged ? Kind::ChargedSkill : Kind::PassiveSkill;
            showSkill(step, *skill, actor);
        }
        step.critical = m_dice.chance(kCriticalChance);

        // The cast avoids a whole division. Power 300 against 200 gives 1.5, and a critical skill
        // makes that 1.5 * 1.5 * 1.5 = 3.375, as the bounds hold only for the ratio.
        const double strength = std::clamp(static_cast<double>(actor.power) / target.power, 0.1, 3.0) *
                                (step.critical ? 1.5 : 1) * (step.kind == Kind::Attack ? 1 : 1.5);
        // Measured on full life, not on what is left. At equal power, a plain blow with a roll of
        // 40 takes 400 from a hero of 1000.
        const double damage = strength * target.values[kHp] * m_dice.between(kBlowPercent - 5, kBlowPercent + 5) / 100;
        // The 1.0 keeps the divisor above zero and the division in floating point. Magic 300
        // beside attack 99 gives 300 / 400 = 0.75, so 400 damage splits into 100 and 300.
        const double magicShare =
            actor.values[kMagicAttack] / (1.0 + actor.values[kAttack] + actor.values[kMagicAttack]);
        step.damage1 = static_cast<std::uint32_t>(damage * (1 - magicShare));
        step.damage2 = static_cast<std::uint32_t>(damage * magicShare);
        // Life is unsigned, and the minimum keeps it from wrapping below zero. The step still
        // reports the full damage.
        target.hp -= std::min(target.hp, step.damage1 + step.damage2);

        step.actorSlot = actor.slot;
        step.actorMaxHp = actor.values[kHp];
        step.actorHp = actor.hp;
        step.targetSlot = target.slot;
        step.targetMaxHp = target.values[kHp];
        // The life after the blow. It is 0 just once for each of the fallen, because they are not
        // struck again, and `writeOpenFight` counts on that.
        step.targetHp = target.hp;
    }

    const GameTables& m_tables;
    Dice& m_dice;
};

void writeTeams(Packet& packet, const Duel& duel) {
    const auto& [mine, theirs] = duel.teams;
    for (std::size_t slot = 0; slot < kTeamSize; ++slot) {
        // The two sides alternate within each slot, and all slots are written, also those that
        // nobody holds.
        packet << mine[slot].hp << theirs[slot].hp << mine[slot].power << theirs[slot].power;
    }
    packet.writeU32(0).writeU32(0);
}

void writeStep(Packet& packet, const ArenaData& step) {
    packet.writeU8(step.critical) << step.kind << step.round << step.actorIsMine;
    packet << step.actorSlot << step.actorMaxHp << step.actorHp << step.targetSlot << step.targetMaxHp << step.targetHp;
    packet << step.damage1 << step.damage2 << step.actorStates << step.targetStates;
    packet << step.actorBuffs << step.targetBuffs;
}

}  // namespace

Duel fightDuel(const Account& challenger, const Account& rival, const GameTables& tables, Dice& dice) {
    std::array teams{fieldTeam(challenger), fieldTeam(rival)};
    Duel duel;
    for (const ArenaSide side : kArenaSides) {
        // Copied before the first round, because the fight lowers `hp` in `teams`. The slot is the
        // index here, not the row.
        for (const Fighter& fighter : teams[side]) duel.teams[side][fighter.slot] = {fighter.hp, fighter.power};
    }
    Referee referee(tables, dice);
    // All rounds are run, but once a side is empty they add no steps.
    for (std::uint8_t round = 0; round <= ArenaData::kFinalRound; ++round) referee.fightRound(round, teams, duel.steps);
    // A draw counts as lost for the challenger.
    duel.won = lifeLeft(teams[kMySide]) > lifeLeft(teams[kEnemySide]);
    return duel;
}

void writeCountedFight(Packet& packet, const Duel& duel) {
    writeTeams(packet, duel);
    // The number of steps has to fit a byte. A round adds at most 8, so 31 rounds, or 248 steps,
    // would still fit.
    packet.writeList<std::uint8_t>(duel.steps, writeStep).writeU8(duel.won);
}

void writeOpenFight(Packet& packet, const Duel& duel) {
    writeTeams(packet, duel);
    std::array<std::uint32_t, 2> fallen{};
    for (const ArenaData& step : duel.steps) {
        writeStep(packet, step);
        if (step.targetHp == 0) ++fallen[step.targetSide()];
    }
    // The client sees the end for itself only when all four of a side have fallen.
    if (std::ranges::max(fallen) < kTeamSize) {
        // Starts like a step, with the critical flag, the kind and the round, and then has the
        // result where a step tells whose actor it is. A team that began with fewer than four
        // never reaches the limit, so this is written even when it has been wiped out.
        packet.writeU8(false).writeU8(Kind::AllOut).writeU8(ArenaData::kFinalRound).writeU8(duel.won);
    }
}

}  // namespace kavo::server
