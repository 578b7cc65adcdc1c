// Four plain heroes against one enemy, with no engine. Every figure is small enough to follow by hand.
#pragma once

#include <gmock/gmock.h>

#include "base/Random.h"
#include "battle/rules/CSkillSystem.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {

// The fixture is its own listener: it hands itself to the rules, and the overrides below only
// record what the rules report, for the tests to compare.
class RulesFixture : public testing::Test, public SkillListener {
protected:
    RulesFixture() {
        // Fresh player data for each test keeps the bonuses one test sets from reaching the next.
        g_pMyInfo = std::make_unique<CMyInfo>();
        // The first rolls of this seed are no critical hits for an enemy.
        rules.InitRandomList(1);
        rules.InitHp(life, *this);
        for (std::uint32_t slot = 0; slot < kTeamSize; ++slot) {
            BattleHero& hero = heroes[slot];
            // The slot fixes the identity: slot 0 is uid 1 and unit 10001, slot 3 is uid 4 and
            // unit 10004. Weapons and shield conditions in the tests refer to these numbers.
            hero.unit = {.uid = slot + 1, .base = {.unitId = 10001 + slot}, .teamSlot = slot + 1};
            hero.unit->base.attr = {{{200}, {10}, {100}, {60}, {20}, {10}}};
            hero.job = slot;
            hero.readyLevel = 1;
            // The party holds plain pointers into the fixture's own array, so both live equally
            // long, and a test may set an entry to null for a missing hero.
            party[slot] = &hero;
        }
        enemy.attr = {1000, 0, 200, 100, 30, 20};
        enemy.fillLife();
    }

    // Gives the skill a fresh id in the table.
    static std::uint32_t define(SkillInfo skill) {
        // Ids follow the table's size and start at 1. The fixture never empties the table, so ids
        // run on from test to test.
        skill.id = static_cast<int>(g_tables.skills.size()) + 1;
        g_tables.skills.push_back(skill);
        return skill.id;
    }

    DamageValue cast(const SkillInfo& skill, int slot = 0) {
        heroes[slot].unit->skillId = define(skill);
        // Emptied before each cast, so the changes a test reads come from the last skill alone.
        changes = {};
        return rules.DoSkill(slot, party, &enemy, cost, changes, true);
    }

    DamageValue enemyCasts(const SkillInfo& skill) {
        enemy.skillId = define(skill);
        changes = {};
        return rules.DoSkill(&enemy, party, changes);
    }

    // The normal and the magic part of the first hit.
    static std::pair<int, int> parts(const DamageValue& damage) {
        return {damage.hits[0].normal, damage.hits[0].magic};
    }
    std::pair<int, int> attack(int slot = 0, int ap = 5) {
        return parts(rules.DoAttackDamage(slot, party, &enemy, false, ap));
    }
    std::pair<int, int> enemyAttack() { return parts(rules.DoAttackDamage(&enemy, party)); }

    void show_combatBuff(Side side, StatusMark mark, bool shown) override { marks[{side, mark}] = shown; }
    void PlayShieldDefendEft() override { shieldEvents.emplace_back("defend"); }
    void PlayShieldBrokenEft() override { shieldEvents.emplace_back("broken"); }
    void PlayIconBrokenEft(int index) override { shieldEvents.push_back("icon " + std::to_string(index)); }
    void setBlowCountdown(int attacksLeft, int slot) override { blowCountdown = {attacksLeft, slot}; }
    // Looking up a mark that was never reported inserts false, so it counts as hidden.
    bool shows(Side side, StatusMark mark) { return marks[{side, mark}]; }

    CSkillSystem rules;
    // The party starts at half of its 800, four heroes of 200 each, which leaves room to see
    // healing as well as loss.
    PartyLife life{400, 800};
    std::array<BattleHero, kTeamSize> heroes;
    Party party{};
    BattleEnemy enemy;
    StealValue changes{};
    // A value no test's skill costs, so a cost that was written can be told from one that was not.
    int cost = 99;
    std::map<std::pair<Side, StatusMark>, bool> marks;
    std::vector<std::string> shieldEvents;
    // Stays at -1 until the rules announce a countdown, which shows that a preview announced
    // nothing.
    std::pair<int, int> blowCountdown{-1, -1};
};

}  // namespace kavo::test
