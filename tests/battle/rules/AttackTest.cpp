/*
 * Puts known figures into the fixture and the global player data, runs the attack rules, and
 * compares the first hit or the total with sums worked out by hand. The attack tests run the
 * shared heroes, enemy and skill rules; bonuses, passives and shields are switched on one by one,
 * and shield and countdown events come back through the fixture's listener calls. The later tests
 * feed battle start packets and early replies to the receiving code and check the globals these
 * fill. Order matters there, since a lease that ends may clear what a packet has set.
 */
#include "battle/CStateCombat.h"
#include "battle/rules/HeroSheet.h"
#include "battle/rules/RulesFixture.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "world/dispatch/DispatchState.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using AttackTest = RulesFixture;

TEST_F(AttackTest, EverySourceCountsInAHerosTotal) {
    // Plain case: 100 less 30 and 60 less 20 for the hero. The enemy's 200 and 100 meet the
    // defences of all four heroes added up, 4 x 20 and 4 x 10.
    EXPECT_THAT(attack(), Pair(70, 40));
    EXPECT_THAT(enemyAttack(), Pair(120, 60));
    EXPECT_EQ(rules.DoHpRecover(3, party, &enemy), 120);

    // The weapon belongs to unit 1, which is slot 0, so its 50 life and 40 attack reach that hero
    // alone. The lineup figures are percentages of his base.
    g_pMyInfo->weapons.push_back({.ownerUnitId = 1, .equipPos = kPosArms, .attr = {50, 0, 40, 0, 0, 0}});
    g_pMyInfo->stones.bonus[kStoneNormalAttack] = 10;
    g_pMyInfo->stones.bonus[kStoneNormalDefence] = 5;
    g_pMyInfo->lineupBonus[0] = {10, 0, 25, 0, 0, 0};
    g_pMyInfo->partnerBonus = {7, 0, 11, 0, 0, 0};
    heroes[0].attackBonus = 20;
    // 100 x 1.25 + 11 / 4 + 40 + 10 + 20% of 150, less a defence of 30; and 60 x 1.2 less 20.
    EXPECT_THAT(attack(), Pair(177, 52));
    EXPECT_THAT(enemyAttack(), Pair(100, 60));

    // Life takes the partner's 7 once and whole, while attack gets a truncated quarter of 11. The
    // lineup's 20 is 10% of one hero's 200, and the passive multiplies the whole sum.
    heroes[3].unit->skillId2 = define({.effect = SkillEffect::PartyHpBonus, .value = 150});
    EXPECT_EQ(partyLife(party), (800 + 50 + 20 + 7) * 150 / 100);
}

TEST_F(AttackTest, ACooperationPartyUsesItsOwnBonuses) {
    g_bDispatchCombat = true;
    g_pMyInfo->stones.bonus[kStoneNormalAttack] = 500;
    g_DispatchObjs[0].additions[kAttack] = 50;
    g_lineupDispatch[0][kAttack] = 10;
    g_buffvalue[kAttack] = 40;
    heroes[0].attackBonus = 10;
    // The stone's 500 must not appear. The hero's 100 and his addition of 50 make 150, his own
    // bonus is 10% of that, and the lineup and buff bring 10 and 40.
    EXPECT_EQ(attack().first, 50 + 15 + 150 - 30);
}

TEST_F(AttackTest, EachCardIsAHitAndOnlyRealHitsAreCritical) {
    g_pMyInfo->stones.bonus[kStoneCritical] = 500;
    // Twelve cards still give eight hits. Magic 60 against a defence of 5000 is held at 1, and a
    // critical hit doubles what is left after defence: 70 to 140, 1 to 2. The preview below stays
    // undoubled.
    heroes[0].readyLevel = 12;
    enemy.attr[kMagicDefence] = 5000;
    const DamageValue real = rules.DoAttackDamage(0, party, &enemy, false, 5);
    EXPECT_EQ(real.total(), 8 * (140 + 2));
    EXPECT_TRUE(real.hits[7].normalCrit);
    EXPECT_EQ(rules.DoAttackDamage(0, party, &enemy, true, 5).total(), 8 * (70 + 1));
}

TEST_F(AttackTest, PassiveSkillsShapeTheAttack) {
    std::uint32_t& passive = heroes[0].unit->skillId2;
    // Each action point adds 10%, so five turn 60 into 90, less 20. With no points both parts fall
    // to the minimum of 1.
    passive = define({.effect = SkillEffect::AttackByActionPoints, .damageKind = DamageKind::Magic, .value = 10});
    EXPECT_THAT(attack(0, 5), Pair(70, 70));
    EXPECT_THAT(attack(0, 0), Pair(1, 1));

    passive = define({.effect = SkillEffect::MergeDamage, .damageKind = DamageKind::Normal});
    EXPECT_THAT(attack(0, 1), Pair(70, 40));
    // Merging happens only at zero points here: 100 + 60 - 30 goes to the normal part and the
    // emptied magic part stays at 1.
    EXPECT_THAT(attack(0, 0), Pair(130, 1));

    // Every third attack of the hero in slot 1 is three times as strong; previews neither count nor tell.
    heroes[1].unit->skillId2 =
        define({.effect = SkillEffect::PeriodicBlow, .damageKind = DamageKind::Fixed, .duration = 2, .value = 300});
    rules.DoAttackDamage(1, party, &enemy, true, 5);
    EXPECT_THAT(blowCountdown, Pair(-1, -1));
    const std::pair<int, int> blows[]{{70, 1}, {70, 0}, {270, 2}, {70, 1}};
    // The duration of 2 is the number of ordinary attacks between blows. The blow triples the
    // attack before defence, 300 - 30, and sets the countdown back to 2.
    for (const auto& [expected, attacksLeft] : blows) {
        EXPECT_EQ(attack(1).first, expected);
        EXPECT_THAT(blowCountdown, Pair(attacksLeft, 1));
    }

    // The enemy's period comes from the trigger parameter, and its factor applies after defence:
    // (100 - 40) x 2.5 is 150. The hero's blow above is multiplied before defence.
    enemy.skillId =
        define({.triggerParam = 1, .effect = SkillEffect::PeriodicBlow, .damageKind = DamageKind::Magic, .value = 250});
    for (const int expected : {60, 150, 60}) EXPECT_EQ(enemyAttack().second, expected);
}

TEST_F(AttackTest, AShieldBreaksLayerByLayerAndComesBack) {
    newjingshenlichang& definition = g_tables.shields.emplace_back(newjingshenlichang{.id = 5});
    // The first layer takes two lines by the sword hero with a combo of 3; the other one names
    // unit 10004, the hero in slot 3.
    definition.layers[0] = {.count = 2, .conditions = {{kJobSword, 3}}};
    definition.layers[4] = {.count = 1, .conditions = {{10004, 0}}};
    enemy.SetShieldbyId(5);
    enemy.baseRound = 2;
    enemy.shieldDownRound = 4;
    // Clears the recorded line first, so that a layer is judged by these slots alone. The front
    // slot then strikes for the line.
    const auto line = [this](std::vector<int> slots, std::uint32_t combo) {
        rules.ClearBattleDetail();
        for (const int slot : slots) {
            heroes[slot].skillLevel = combo;
            rules.SetAttackDetail(slot, party);
        }
        return attack(slots.front());
    };

    // A combo of 2 is too low, and hero 0 beside the sword hero spoils the next line, hence two
    // "defend" events. The two lines after them count.
    line({1}, 2);
    line({0, 1}, 3);
    line({1}, 3);
    line({1}, 3);
    EXPECT_EQ(cast({.effect = SkillEffect::FixedDamage, .value = 50}).count, 0);
    // The line that breaks the last layer still does no damage itself; the next attack is the
    // first to get through.
    EXPECT_THAT(line({0, 3}, 1), Pair(0, 0));
    EXPECT_THAT(shieldEvents, ElementsAre("defend", "defend", "icon 4", "icon 5", "broken", "icon 6"));
    EXPECT_EQ(enemy.getEnemyRound(), 4);
    EXPECT_THAT(attack(), Pair(70, 40));

    // The enemy's own attack ends the broken phase: the shield is back and the round returns from
    // 4 to the base of 2.
    enemyAttack();
    EXPECT_EQ(enemy.shield->GetShieldCnt(), 2);
    EXPECT_EQ(enemy.getEnemyRound(), 2);
}

TEST_F(AttackTest, AFullShieldThatHoldsShowsNoBrokenIcon) {
    newjingshenlichang& definition = g_tables.shields.emplace_back(newjingshenlichang{.id = 6});
    for (ShieldLayerInfo& layer : definition.layers) layer = {.count = 2, .conditions = {{kJobSword, 0}}};
    enemy.SetShieldbyId(6);
    rules.ClearBattleDetail();
    // Recorded once, this line serves both attacks. The first one counts but reports nothing, not
    // even a defence.
    rules.SetAttackDetail(1, party);

    attack(1);
    EXPECT_TRUE(shieldEvents.empty());
    attack(1);
    EXPECT_THAT(shieldEvents, ElementsAre("icon 0"));
}

TEST_F(AttackTest, AbsurdNumbersDoNotOverflow) {
    heroes[0].unit->base.attr.fill({UINT32_MAX});
    // No integer type in use can hold 1e30, and C++ leaves such a conversion undefined. The checks
    // ask only for the sign, since a wrapped sum could turn negative.
    heroes[0].setPlayerInfoRate({1e30f, 1, 1e30f, 1, 1, 1});
    heroes[0].attackBonus = INT32_MAX;
    heroes[0].readyLevel = 8;
    cast({.effect = SkillEffect::AttackUp, .duration = 1, .isPercent = 1, .value = INT32_MAX});
    cast({.effect = SkillEffect::MaxHpUp, .isPercent = 1, .value = INT32_MAX});
    EXPECT_GT(rules.DoAttackDamage(0, party, &enemy, false, 5).total(), 0);
    EXPECT_GT(life.hp, 0);
}

TEST(BattleStart, ModifiersOutliveOnlyAnOlderScreen) {
    Packet start(msg::BattleStart);
    start.writeU32(9001002).writeU32(0);
    for (int i = 0; i < 101 + 2 * 1001; ++i) start.writeU8(i);
    start.writeU32(1).writeU8(2).writeU32(75).writeU32(0);
    start.writeU32(1).writeU8(4).writeString("spark").writeU32(9).writeU8(1).writeU32(33);
    start.writeU32(3).writeU32(90) << 1.5f << std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 4 + 2 + 1 + 2 + 2; ++i) start.writeU32(0);  // the other rates, the pick-ups, the alarm, the tip

    // The old screen's lease is still held when the packet arrives and ends after it, which must
    // not wipe the new values. A lease taken after the packet does clear them when it ends.
    auto oldScreen = std::make_unique<BattleStartLease>();
    RecvGame_Start(start.rewind());
    oldScreen.reset();
    EXPECT_EQ(g_nCombatMapID, 9001002);
    EXPECT_EQ(g_ucCard[100], 100);
    EXPECT_EQ(entryAt(g_vMonsterLoot, 0).value, 75u);
    // Reading past the one loot entry yields an empty entry instead of failing.
    EXPECT_EQ(entryAt(g_vMonsterLoot, 1).kind, LootKind::Nothing);
    EXPECT_EQ(g_vCombatActions.at(0).effect, "spark");
    EXPECT_EQ(g_vCombatActions.at(0).loot.value, 33u);
    EXPECT_EQ(g_nCombatTimeLimit, 90u);
    // The second rate was sent as NaN and is stored as 0.
    EXPECT_THAT(g_fPlayerEnhanceRate, ElementsAre(1.5f, 0, 0, 0, 0, 0));

    { const BattleStartLease screen; }
    EXPECT_EQ(g_nCombatTimeLimit, 0u);
    EXPECT_EQ(g_fPlayerEnhanceRate, kNeutralRates);
}

TEST(BattleStart, ACutStartChangesNothing) {
    g_nCombatMapID = 1003;
    g_ucCard.fill(5);
    g_nCombatTimeLimit = 0;
    Packet start(msg::BattleStart);
    start.writeU32(1004).writeU32(0);
    for (int i = 0; i < 101 + 2 * 1001; ++i) start.writeU8(9);
    // The packet stops right after the time limit of 90, before the rates. Even the fields that
    // were read in full, such as the map and the cards, must leave the globals alone.
    start.writeU32(0).writeU32(0).writeU32(0).writeU32(2).writeU32(90);

    EXPECT_FALSE(RecvGame_Start(start.rewind()));
    EXPECT_EQ(g_nCombatMapID, 1003);
    EXPECT_EQ(g_ucCard[0], 5);
    EXPECT_EQ(g_nCombatTimeLimit, 0u);
}

// The battle state hears the server from the moment it exists, but its screen is built a frame later.
TEST(BattleStart, RepliesBeforeTheScreenIsBuiltAreDropped) {
    // Nothing is asserted, so the test passes if each reply is handled without a crash while there
    // is no screen to show it.
    const Ref<CStateCombat> state = makeRef<CStateCombat>();
    for (const MessageId id :
         {msg::BattleResult, msg::QuitBattle, msg::QuitBattlePaying, msg::WorldBossInfo, msg::WeaponsGained}) {
        Packet reply(id);
        reply.writeU8(0).writeU32(1);
        state->PaserMsg(reply.rewind());
    }
}

}  // namespace
}  // namespace kavo::test
