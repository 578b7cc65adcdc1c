/*
 * Casts single skills through the fixture and checks damage, life, reported changes and status
 * marks against hand-worked sums. Effects that last are not read directly: the tests measure them
 * by the next plain attack of either side, whose undisturbed results are 70 and 40 for a hero, 120
 * and 60 for the enemy. Rounds pass only when a test updates the players' or the enemy's state,
 * and clearing the skill info ends the timed effects at once.
 */
#include "battle/rules/RulesFixture.h"

namespace kavo::test {
namespace {

using testing::Pair;
using enum SkillEffect;
using SkillTest = RulesFixture;

TEST_F(SkillTest, TriggersFollowTheirType) {
    struct Case {
        int trigger, parameter, chance, turn;
        bool hero, enemy;
    };
    heroes[0].skillLevel = 3;
    // Type 1 compares the hero's combo of 3 with the parameter and never fires for the enemy. Type
    // 2 fires on turns that are multiples of the parameter, 6 but not 7 for 3, and a parameter of
    // 0 must not end in a division by zero.
    for (const Case& c :
         {Case{0, 0, 100, 1, true, true}, Case{0, 0, 0, 1, false, false}, Case{1, 3, 100, 1, true, false},
          Case{1, 4, 100, 1, false, false}, Case{2, 3, 100, 6, true, true}, Case{2, 3, 100, 7, false, false},
          Case{2, 0, 100, 0, false, false}, Case{6, 0, 100, 1, true, true}, Case{7, 9, 100, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "trigger " << c.trigger << " with " << c.parameter);
        enemy.skillId = heroes[0].unit->skillId2 =
            define({.trigger = c.trigger, .triggerParam = c.parameter, .chance = c.chance});
        EXPECT_EQ(rules.IsSkillTrigger(&heroes[0], c.turn), c.hero);
        EXPECT_EQ(rules.IsEnemySkillTrigger(&enemy, c.turn), c.enemy);
    }
}

TEST_F(SkillTest, DamageSkillsAndWhatTheyCost) {
    // Skill damage must leave this bonus out: 250% of 100 less 30 is 220, where a counted bonus
    // would give 345.
    heroes[0].attackBonus = 50;
    // Fixed damage lands in the magic part and no defence is taken from it.
    EXPECT_THAT(parts(cast({.actionPoints = 4, .effect = FixedDamage, .value = 77})), Pair(0, 77));
    EXPECT_EQ(cost, 4);
    EXPECT_THAT(parts(cast({.effect = NormalAttack, .isPercent = 1, .value = 250})), Pair(220, 0));
    EXPECT_THAT(parts(cast({.actionPoints = 2, .effect = MagicAttack, .value = 250})), Pair(0, 230));
    // The value acts as a percentage although the skill is not marked so, 60 x 2 - 20. The cost
    // stays at the 2 of the cast before, not 9.
    EXPECT_THAT(
        parts(cast({.actionPoints = 9, .effect = AnimatedDamage, .damageKind = DamageKind::Magic, .value = 200})),
        Pair(0, 100));
    EXPECT_EQ(cost, 2);

    EXPECT_THAT(parts(enemyCasts({.effect = NormalAttack, .isPercent = 1, .value = 150})), Pair(220, 0));
    EXPECT_THAT(parts(enemyCasts({.effect = MagicAttack, .value = 90})), Pair(0, 50));
}

TEST_F(SkillTest, LifeIsHealedRaisedAndStolenWithinItsBounds) {
    cast({.effect = MaxHpUp, .isPercent = 1, .value = 10, .wholeParty = 1});
    EXPECT_EQ(life.maxHp, 880);
    // Life grows in step with the maximum, so a half-full party stays half full.
    EXPECT_EQ(life.hp, 440);
    EXPECT_EQ(changes[3][kHp], 10);
    // Asking resets the flag, so the second call says no.
    EXPECT_TRUE(rules.IsTeamHpMaxHpChanged());
    EXPECT_FALSE(rules.IsTeamHpMaxHpChanged());

    // The party gains the 300 the enemy loses, 30% of its 1000. The heal after it stops at the
    // raised maximum of 880.
    cast({.effect = StealHp, .isPercent = 1, .value = 30});
    EXPECT_THAT(std::pair(life.hp, enemy.hp), Pair(740, 700));
    cast({.effect = Heal, .value = 500});
    EXPECT_EQ(life.hp, 880);

    enemyCasts({.effect = StealHp, .isPercent = 1, .value = 25});
    // The 200 stolen is a quarter of the unraised 800, not of 880.
    EXPECT_THAT(std::pair(life.hp, enemy.hp), Pair(680, 900));
    enemyCasts({.effect = Heal, .isPercent = 1, .value = 50});
    // The reported change is the full 500, though only 100 fitted under the maximum.
    EXPECT_THAT(std::pair(changes[0][kHp], enemy.hp), Pair(500, 1000));
}

// The amount shown and the life filled are truncated from products taken in different orders, and the enemy's life
// is added before its share is truncated.
TEST_F(SkillTest, ARaisedMaximumRoundsAsItsFormulasSay) {
    life = {13, 22};
    cast({.effect = MaxHpUp, .value = 22});
    // Doubling the maximum should fill 13 more, which is the amount shown, yet the life itself
    // rises by only 12.
    EXPECT_EQ(changes[0][kHp], 13);
    EXPECT_THAT(std::pair(life.hp, life.maxHp), Pair(25, 44));

    enemy.hp = 333;
    enemyCasts({.effect = LastingMaxHpUp, .value = -500});
    // 333 - 166.5 is 166.5, cut to 166. Truncating the share first would leave 167.
    EXPECT_THAT(std::pair(enemy.hp, enemy.maxHp), Pair(166, 500));
}

TEST_F(SkillTest, TimedRaisesMergeAndLastingOnesStack) {
    cast({.effect = AttackUp, .duration = 2, .value = 10});
    cast({.effect = AttackUp, .duration = 1, .isPercent = 1, .value = 50});
    // A raise merged into a running one reports no change of its own.
    EXPECT_EQ(changes[0][kAttack], 0);
    cast({.effect = LastingAttackUp, .duration = 9, .value = 4});
    cast({.effect = LastingAttackUp, .duration = 9, .value = 4});
    // 100 + 50 + 4 + 4 - 30: of the timed raises only the 50% counts, while the lasting ones add
    // up and outlive both clearings below.
    EXPECT_EQ(attack(0).first, 128);
    EXPECT_EQ(attack(1).first, 70);
    rules.ClearSkillInfo();
    rules.ClearSkillInfo();
    EXPECT_EQ(attack(0).first, 78);
}

TEST_F(SkillTest, AStealMovesAnAttributeUntilItRunsOut) {
    cast({.effect = StealDefence, .duration = 1, .isPercent = 1, .value = 50, .wholeParty = 1});
    // Half of the enemy's 30 is taken from it, and each of the four heroes gains those 15, so the
    // enemy's 200 meets 80 + 60.
    EXPECT_EQ(attack().first, 85);
    EXPECT_EQ(enemyAttack().first, 60);
    EXPECT_EQ(rules.slotTrend(2, kDefence), 1);

    enemyCasts({.effect = StealMagicAttack, .duration = 1, .isPercent = 1, .value = 50});
    EXPECT_EQ(attack().second, 10);
    // Every hero loses 30 magic attack and the enemy gains all four shares: 100 + 120 - 40.
    EXPECT_EQ(enemyAttack().second, 180);
    EXPECT_EQ(rules.slotTrend(2, kMagicAttack), -1);

    rules.UpdatePlayersState(party);
    rules.UpdateEnemyState(&enemy);
    EXPECT_THAT(attack(), Pair(70, 40));
}

TEST_F(SkillTest, DamageOverTimeTicksOncePerRoundAndSparesTheImmune) {
    enemy.hp = 999;
    cast({.effect = Burn, .duration = 2, .isPercent = 1, .value = 10});
    EXPECT_TRUE(shows(Side::Enemy, StatusMark::Burn));
    // 10% of 999 is cut to 99, and the second tick is as large as the first because the amount
    // does not follow the falling life.
    for (const int expected : {-99, -99, 0}) EXPECT_EQ(rules.UpdateEnemyState(&enemy), expected);
    EXPECT_FALSE(shows(Side::Enemy, StatusMark::Burn));

    party[3] = nullptr;
    cast({.effect = Cleanse, .duration = 5}, 2);
    enemyCasts({.effect = Poison, .duration = 3, .isPercent = 1, .value = 10});
    // Three heroes are left and the one in slot 2 is cleansed, so two lose 10% of their 200.
    // Immunity then spares slot 0 too.
    EXPECT_EQ(rules.UpdatePlayersState(party), -40);
    cast({.effect = Immunity, .duration = 5}, 0);
    EXPECT_EQ(rules.UpdatePlayersState(party), -20);
}

TEST_F(SkillTest, ControlIsReportedOnceAndEveryKindClearsItsMark) {
    int rounds = 0;
    const SkillInfo stun{.effect = Stun, .damageKind = DamageKind::Normal, .duration = 2, .value = 80};
    EXPECT_THAT(parts(cast(stun)), Pair(50, 0));
    EXPECT_TRUE(rules.IsEnemyLostControl(rounds));
    EXPECT_EQ(rounds, 2);
    // The loss of control is handed out once; a second question in the same stun gets no.
    EXPECT_FALSE(rules.IsEnemyLostControl(rounds));

    enemyCasts({.effect = Immunity, .duration = 3});
    EXPECT_FALSE(shows(Side::Enemy, StatusMark::Control));
    EXPECT_EQ(cast(stun).count, 0);

    enemyCasts({.effect = Freeze, .duration = 1});
    EXPECT_TRUE(shows(Side::Party, StatusMark::Control));
    rules.UpdatePlayersState(party);
    EXPECT_FALSE(shows(Side::Party, StatusMark::Control));
}

TEST_F(SkillTest, FlagsEndWithTheirStateHoweverItGoes) {
    cast({.trigger = kTriggerLimitedUses, .triggerParam = 1, .effect = BlockEnemy, .duration = 9});
    // Its single use is spent by the cast, while the effect itself goes on.
    EXPECT_FALSE(HaveSkillTime(&heroes[0]));
    EXPECT_THAT(enemyAttack(), Pair(0, 0));
    rules.ClearSkillInfo();
    EXPECT_THAT(enemyAttack(), Pair(120, 60));

    cast({.effect = IgnoreDefence, .duration = 9});
    EXPECT_THAT(attack(), Pair(100, 60));
    heroes[1].unit->skillId2 = define({.trigger = kTriggerOnDefeat, .chance = 100});
    // The on-defeat trigger is more than a question: when it fires, the running effect ends long
    // before its nine rounds.
    EXPECT_TRUE(rules.IsSkillTrigger(&heroes[1], 0));
    EXPECT_THAT(attack(), Pair(70, 40));

    cast({.effect = AttackByHp, .damageKind = DamageKind::Magic, .duration = 9, .value = 80});
    // The hero's magic attack becomes 80% of his 200 life, less 20. It lasts one round whatever
    // its duration says.
    EXPECT_EQ(attack().second, 140);
    rules.UpdatePlayersState(party);
    EXPECT_EQ(attack().second, 40);
}

}  // namespace
}  // namespace kavo::test
