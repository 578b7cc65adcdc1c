// The exchange between the party and an enemy, played by touches with figures whose numbers are easy to follow.
#include <gmock/gmock.h>

#include "battle/BattleFixture.h"
#include "battle/BattleLayout.h"
#include "battle/display/ShieldDisplay.h"
#include "battle/fight/Damage.h"
#include "battle/fight/EnemyActions.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/figures/CShieldIcon.h"
#include "battle/road/LootDisplay.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "render/Sprite.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CNumber.h"

namespace kavo::test {
namespace {

constexpr std::uint32_t kMap = 1003;
constexpr std::uint32_t kMonster = 200011;
constexpr std::uint32_t kSecondMonster = 200014;

// A hero's card deals 80 normal and 30 magic damage, a heart heals 200, and the enemy strikes for 200 and 100.
constexpr Attributes kHeroAttributes{1000, 50, 100, 40, 10, 5};
// The values run life, healing, normal and magic attack, normal and magic defence. A card deals
// 100 - 20 and 40 - 10. The enemy meets the summed defence of four heroes, so it deals 240 - 4 *
// 10 and 120 - 4 * 5. A heart heals 4 * 50.
constexpr Attributes kEnemyAttributes{5000, 0, 240, 120, 20, 10};
constexpr int kPartyLife = 4000;
constexpr int kEnemyLife = 5000;
constexpr int kCardDamage = 110;
constexpr int kEnemyDamage = 300;

enum Skill : std::uint32_t {
    kIronWall = 90031,
    kWhirlwind = 90032,
    kVolley = 90037,
    kStunningBlow = 90038,
    kVenomArrow = 90040,
    kMomentum = 90048,
    kSteadyAim = 90050,
    kLastStand = 90051,
    kVictorsRest = 90052,
    kDisarm = 90072,
    kSavageBite = 90100,
    kQuake = 90102,
    kScorch = 90107,
    kPartingShot = 90109,
    kUnshakeable = 90110,
};

struct Fight {
    // The first eight cards; all later ones are of the last one's type.
    std::vector<int> hand{kCardSword};
    // By slot, which is also the hero's job.
    std::array<std::uint32_t, kTeamSize> active{};
    std::array<std::uint32_t, kTeamSize> passive{};
    int actionPoints = 20;

    std::uint32_t enemyLife = kEnemyLife;
    // Nine lines before the enemy strikes, so that short tests see no counterattack unless they
    // ask for one.
    std::uint32_t enemyRound = 9;
    std::uint32_t enemySkill = 0;
    // With bosses the road holds no other enemy.
    std::vector<std::uint32_t> bosses;
    std::uint32_t shield = 0;
};

class FightTest : public BattleFixture {
public:
    void enter(const Fight& fight, const std::function<void()>& adjust = {}) {
        // Everything is laid while the screen is not yet built, because it reads this data when it
        // is made. The test's own adjust runs last and can therefore override any of it.
        enterBattle(kMap, [&] {
            deal(fight);
            formParty(fight);
            layRoad(fight);
            // A chance of 100 takes luck out of the skills, so the exact totals below can be
            // expected.
            for (SkillInfo& skill : g_tables.skills) skill.chance = 100;
            if (adjust) adjust();
        });
    }
    void start(const Fight& fight, const std::function<void()>& adjust = {}) {
        enter(fight, adjust);
        // No move has to be played first, since the opening walk already ends at an enemy.
        waitForLine();
    }

    // Both return when the next line can be drawn.
    void playLine(const std::vector<int>& slots) {
        drawLine(slots);
        waitForLine();
    }
    void cast(int slot) {
        openPanel(slot);
        tap(picture("combat/battle_skill_emancipate.png"));
        waitForLine();
    }
    void openPanel(int slot) { tap(node(*part<Heroes>().inSlot(slot)->icon)); }

    CAvtEnemy& enemy() const { return *battle().m_pCurEnemy; }
    int& partyLife() const { return state().life.hp; }
    static Query number(int value) { return ofClass<CNumber>().with(text(std::to_string(value))); }
    static Query linesLeft(int lines) { return picture("combat/b_" + std::to_string(lines) + ".png"); }
    // The floating numbers and icons are made with the screen and shown again, never added.
    std::size_t floaters() const { return battle().layer(BattleLayer::Numbers).getChildren().size(); }

private:
    static void deal(const Fight& fight) {
        // The whole deck gets the last type first and the hand is then written over its start, so
        // the order matters. The hand must not be empty, and it must fit into g_ucCard.
        dealOnly(kMoveThreeForward, fight.hand.back());
        std::ranges::transform(fight.hand, g_ucCard.begin(), [](int type) { return kMoveThreeForward * 10 + type; });
    }

    static void formParty(const Fight& fight) {
        CMyInfo& player = *g_pMyInfo;
        player.units.clear();
        stripBonuses();
        for (std::uint32_t slot = 0; slot < kTeamSize; ++slot) {
            // Slots are counted from 1 in teamSlot, where 0 means outside the team. The table rows
            // used are 10007, 20007, 30007 and 40007, one for each job, and just their attributes
            // are replaced.
            ObjectUnitInfo unit{.uid = slot + 1,
                                .base = GetUnitInfoByid((slot + 1) * 10000 + 7)->base,
                                .teamSlot = slot + 1,
                                .skillId = fight.active[slot],
                                .skillId2 = fight.passive[slot]};
            for (std::size_t i = 0; i < kAttributeCount; ++i) unit.base.attr[i].value = kHeroAttributes[i];
            player.units.push_back(unit);
        }
    }

    static void layRoad(const Fight& fight) {
        for (const std::uint32_t id : {kMonster, kSecondMonster}) {
            MonsterInfo& monster = *findRow(g_tables.monsters, &MonsterInfo::id, id);
            monster.attr = kEnemyAttributes;
            // Set after the common attributes, which would otherwise overwrite the life that the
            // test asked for.
            monster.attr[kHp] = fight.enemyLife;
            monster.baseRound = fight.enemyRound;
            monster.skillId = fight.enemySkill;
            monster.gold = 25;
        }

        Mapdiaoluounit& stage = *findRow(g_tables.stages, &Mapdiaoluounit::mapId, kMap);
        stage.actionPoints = fight.actionPoints;
        stage.badgeValue = fight.shield;
        stage.shieldValue = 2;

        // The opening walk runs into either.
        CombatMap& road = *findRow(g_tables.combatMaps, &CombatMap::mapId, kMap);
        road = {.mapId = kMap};
        for (const std::uint32_t boss : fight.bosses) road.bosses.push_back({boss, 1, 5});
        // The ordinary enemy waits where the opening walk ends. The boss at column 30 keeps the
        // road going after that enemy falls, which lets tests wait for the next move.
        if (road.bosses.empty())
            road = {.mapId = kMap, .bosses = {{kSecondMonster, 30, 5}}, .enemies = {{kMonster, 0, 5}}};
        g_vMonsterLoot.clear();
    }
};

// Shown or not.
const Sprite* findSprite(const Node& parent, std::string_view picture) {
    for (const Ref<Node>& child : parent.getChildren()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        if (sprite && sprite->getPictureName() == picture) return sprite;
        if (const Sprite* found = findSprite(*child, picture)) return found;
    }
    return nullptr;
}

TEST_F(FightTest, ALinePaysForItsChangesOfTypeHurtsTheEnemyAndHeals) {
    start({.hand = {kCardSword, kCardSword, kCardArrow, kCardHeart, kCardStaff, kCardShield},
           .active = {kIronWall, kWhirlwind},
           .actionPoints = 7});
    EXPECT_TRUE(sees(number(kPartyLife)));
    EXPECT_TRUE(sees(picture("combat/i_7.png")));
    stepSeconds(3);
    screenshot("fight_turn");
    partyLife() = 3000;
    const std::size_t made = floaters();

    // The line is sword, sword, arrow, heart: two changes of type cost 2 of the 7 points. Cost and
    // healing count as soon as the line is drawn, the damage only when the hits land.
    drawLine({0, 1, 2, 3});
    EXPECT_EQ(state().m_nAP, 5);
    EXPECT_TRUE(sees(picture("combat/i_5.png")));
    EXPECT_EQ(partyLife(), 3200);
    EXPECT_TRUE(sees(number(200)));
    EXPECT_EQ(enemy().hp, kEnemyLife) << "before the hits land";

    // Two sword cards make one normal hit of 2 * 80.
    waitFor(number(160));
    waitFor(number(3 * kCardDamage));
    screenshot("fight_hit");
    EXPECT_EQ(floaters(), made);
    waitForLine();
    EXPECT_EQ(enemy().hp, kEnemyLife - 3 * kCardDamage);
}

TEST_F(FightTest, TheNumbersOfEachAttackAreDrawnInTurnFrom110) {
    start({});
    const std::size_t made = floaters();
    // The second line must start from 110 again; depths that kept growing would show up here.
    for (int line = 0; line < 2; ++line) {
        SCOPED_TRACE(line);
        drawLine({0});
        EXPECT_EQ(waitFor(number(80)).getZOrder(), 110);
        EXPECT_EQ(waitFor(number(30)).getZOrder(), 111);
        EXPECT_EQ(floaters(), made);
        waitForLine();
    }
}

TEST_F(FightTest, HeartsAloneHealUpToTheMaximumAndCountAsALine) {
    start({.hand = {kCardHeart}});
    // Two hearts heal 400, but just 100 is missing, so life stops at 4000. The counter goes from 9
    // to 8 although nobody attacked.
    partyLife() = kPartyLife - 100;
    playLine({0, 1});
    EXPECT_EQ(partyLife(), kPartyLife);
    EXPECT_EQ(enemy().hp, kEnemyLife);
    EXPECT_TRUE(sees(linesLeft(8)));
}

TEST_F(FightTest, TheEnemyStrikesAfterItsLinesAndAddsItsSkillToEverySecondAttack) {
    start({.enemyRound = 2, .enemySkill = kSavageBite});
    playLine({0});
    EXPECT_TRUE(sees(linesLeft(1)));
    EXPECT_EQ(partyLife(), kPartyLife);
    playLine({0});
    EXPECT_TRUE(sees(linesLeft(2)));
    EXPECT_EQ(partyLife(), kPartyLife - kEnemyDamage);
    EXPECT_FALSE(heard("music/skill_start.mp3"));

    playLine({0});
    drawLine({0});
    waitUntil([&] { return heard("music/skill_start.mp3"); });
    step(8);
    EXPECT_TRUE(sees(picture("skillname/90100.png")));
    screenshot("fight_enemy_skill");
    waitForLine();
    // The second attack adds the skill's 288 less the 40 of defence, so the party is left with
    // 4000 - 600 - 248 = 3152.
    EXPECT_EQ(partyLife(), kPartyLife - 2 * kEnemyDamage - (288 - 40));
}

TEST_F(FightTest, AStunnedPartyIsStruckAgainAtOnce) {
    start({.enemyRound = 1, .enemySkill = kQuake});
    for (int line = 0; line < 3; ++line) playLine({0});
    // Three lines bring three attacks, and the stun adds a fourth without a line between. The
    // skill itself lands once for 200, which leaves 4000 - 1200 - 200 = 2600.
    EXPECT_EQ(partyLife(), kPartyLife - 4 * kEnemyDamage - (240 - 40));
}

TEST_F(FightTest, AnImmuneEnemyOpensTheFight) {
    start({.active = {0, 0, 0, kVenomArrow}, .enemySkill = kUnshakeable});
    // Heard before a line is drawn, so the immunity is in force when the poison is cast, and no
    // poison icon appears.
    EXPECT_TRUE(heard("music/skill_start.mp3"));
    cast(3);
    EXPECT_FALSE(sees(picture("combat/battle_mode_poison.png")));
}

TEST_F(FightTest, PassiveSkillsFollowTheAttackBehindTheirCutIn) {
    start({.passive = {0, kMomentum, 0, kSteadyAim}});
    playLine({0, 1});
    playLine({0});
    EXPECT_EQ(enemy().hp, kEnemyLife - 3 * kCardDamage) << "too short a combo, and not yet the third turn";
    const int enemyDepth = enemy().getZOrder();

    // Three cards on the third turn meet the conditions of both skills at once. They add 130 and
    // 180 to the damage of the six cards played so far, which leaves 5000 - 660 - 310 = 4030.
    drawLine({0, 1, 2});
    waitFor(picture("cutin/skill_90048.png"));
    step(8);
    screenshot("fight_cutin");
    EXPECT_EQ(waitFor(picture("cutin/skill_90048.png")).getPosition().y, 265);
    EXPECT_EQ(waitFor(picture("cutin/skill_90050.png")).getPosition().y, 165);

    waitForLine();
    EXPECT_EQ(enemy().hp, kEnemyLife - 6 * kCardDamage - (150 - 20) - (200 - 20));
    EXPECT_EQ(state().m_nAP, 21);
    EXPECT_EQ(enemy().getZOrder(), enemyDepth);
    waitUntilGone(picture("cutin/cutin_bg.png"));
}

TEST_F(FightTest, ASkillIsPlayedEvenWhenNobodyAttacks) {
    // The party deals no damage of its own with hearts, so the whole loss of 180 comes from the
    // skill of the third turn.
    start({.hand = {kCardHeart}, .passive = {0, 0, 0, kSteadyAim}});
    for (int line = 0; line < 3; ++line) playLine({0});
    EXPECT_EQ(enemy().hp, kEnemyLife - (200 - 20));
}

TEST_F(FightTest, StealsNeedNoCutInAndShowOnBothSides) {
    start({.passive = {0, kDisarm}, .enemyRound = 2, .enemySkill = kDisarm});
    drawLine({0});
    // The amount is shown once on the side that loses it and once on the side that gains it. 36 is
    // 15 percent of the enemy's 240.
    EXPECT_EQ(count(number(36)), 2u);
    step(10);
    screenshot("fight_steal");
    waitForLine();
    EXPECT_EQ(count(picture("combat/main_wugong.png")), 1u);

    const std::size_t made = floaters();
    drawLine({0});
    // The enemy takes 15 from each of the four heroes, 15 percent of their 100, and gains the sum
    // of 60.
    waitFor(number(60));
    EXPECT_EQ(count(number(15)), 4u);
    EXPECT_EQ(floaters(), made);
    waitForLine();
    EXPECT_GE(count(picture("combat/main_wugong_2.png")), 3u);
    EXPECT_FALSE(heard("music/skill_start.mp3"));
}

TEST_F(FightTest, AnActiveSkillIsCastFromItsPanelForItsCost) {
    start({.active = {kIronWall, kWhirlwind}, .passive = {0, kMomentum}, .actionPoints = 5});
    const Query castButton = picture("combat/battle_skill_emancipate.png");
    openPanel(0);
    openPanel(1);
    openPanel(1);
    stepSeconds(3);
    EXPECT_TRUE(sees("A spinning cut for 400% of attack.")) << "the open hero's icon leaves its panel open";
    EXPECT_FALSE(sees("Iron Wall"));
    screenshot("fight_skill_panel");
    tap(picture("map/map_back.png"));
    EXPECT_FALSE(sees(castButton));
    EXPECT_EQ(state().m_nAP, 5);

    cast(1);
    // 400 percent of an attack of 100, less 20 of defence. The cast costs 3 of the 5 points; the 2
    // left are too few for the same skill again but pay for the one in slot 0.
    EXPECT_EQ(enemy().hp, kEnemyLife - (400 - 20));
    EXPECT_EQ(state().m_nAP, 2);
    EXPECT_TRUE(sees(linesLeft(9))) << "a cast is no line";

    openPanel(1);
    EXPECT_FALSE(sees(castButton)) << "one point short";
    cast(0);
    EXPECT_EQ(state().m_nAP, 0);
    EXPECT_EQ(count(picture("combat/main_wufang.png")), 4u);
}

TEST_F(FightTest, AStunDelaysTheEnemyAndAVolleyTakesEveryActionPoint) {
    start({.active = {kStunningBlow, 0, 0, kVolley}, .enemyRound = 2});
    cast(0);
    // The stun adds 2 to the counter of 2. It costs 4 points, and the volley then empties the
    // remaining 16.
    EXPECT_TRUE(sees(linesLeft(4)));
    EXPECT_EQ(state().m_nAP, 16);
    cast(3);
    EXPECT_EQ(state().m_nAP, 0);
}

TEST_F(FightTest, PoisonAndFireTickAfterLinesButNotAfterACast) {
    start({.active = {0, 0, 0, kVenomArrow}, .enemyRound = 1, .enemySkill = kScorch});
    cast(3);
    EXPECT_TRUE(sees(picture("combat/battle_mode_poison.png")));
    EXPECT_EQ(enemy().hp, kEnemyLife);

    // A tenth of what is left, after the line and again after the enemy's attack.
    playLine({0});
    // The card leaves 4890. The first tick takes 489 and leaves 4401, and the second takes 440,
    // the fraction being dropped, which leaves 3961.
    EXPECT_EQ(enemy().hp, 4890 - 489 - 440);
    EXPECT_EQ(partyLife(), kPartyLife - kEnemyDamage - 160);
    EXPECT_TRUE(sees(picture("combat/battle_mode_fire.png")));
    EXPECT_EQ(picture("combat/battle_mode_fire.png").matches().front().box, Rect(1, 171, 54, 40));
    screenshot("fight_ailments");

    playLine({0});
    EXPECT_FALSE(sees(picture("combat/battle_mode_poison.png")));
}

TEST_F(FightTest, APoisonThatAlsoStrikesDealsItsBlow) {
    start({.active = {0, 0, 0, kVenomArrow}}, [] {
        SkillInfo& venom = *findRow(g_tables.skills, &SkillInfo::id, kVenomArrow);
        venom.damageKind = DamageKind::Normal;
        // Without the percent flag the value is a plain 300, from which the enemy's normal defence
        // of 20 is still taken.
        venom.isPercent = 0;
        venom.value = 300;
    });
    cast(3);
    EXPECT_EQ(enemy().hp, kEnemyLife - (300 - 20));
}

TEST_F(FightTest, ATickCanBeatTheEnemy) {
    start({.active = {0, 0, 0, kVenomArrow}, .enemyLife = 115},
          [] { findRow(g_tables.skills, &SkillInfo::id, kVenomArrow)->isPercent = 0; });
    // The reference is taken before the fight ends, because enemy() follows m_pCurEnemy, which
    // need not be this figure afterwards.
    const CAvtEnemy& beaten = enemy();
    cast(3);
    drawLine({0});
    // The card does 110 of the 115, so the enemy outlives the line and falls to the flat poison
    // that follows it.
    EXPECT_FALSE(beaten.taken);
    waitForMove();
    EXPECT_TRUE(beaten.taken);
}

TEST_F(FightTest, AKillPlaysItsSkillsAndPaysGoldAndActionPoints) {
    start({.passive = {kVictorsRest}, .enemyLife = kCardDamage});
    partyLife() = 1000;
    drawLine({0});
    // Here the line itself is enough to kill, so the enemy counts as beaten as soon as it is
    // drawn, unlike one that falls to a tick.
    EXPECT_TRUE(enemy().taken);
    // The emptied bar leaves its frames alone until the road comes back.
    playUntil([this] { return !sees(picture("combat/battle_monsterhp_cm2.png")); });
    for (const std::string frame : {"combat/battle_monsterhp.png", "combat/battle_monsterhp2.png"}) {
        EXPECT_EQ(picture(frame).matches().front().box.size(), Size(101, 18)) << frame;
    }
    // Searched through the node tree because the sprite is expected to be hidden.
    const Sprite* back = findSprite(battle().layer(BattleLayer::Overlay), "combat/battle_monsterhp2_cm2.png");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->isVisible());
    waitForMove();
    EXPECT_EQ(partyLife(), 1300);
    EXPECT_EQ(state().m_nAP, 22);
    EXPECT_EQ(part<LootDisplay>().gold(), 25);
    EXPECT_FALSE(sees(picture("combat/around.png")));
}

TEST_F(FightTest, AnEnemyMissingFromTheTablesIsBeatenForNothing) {
    constexpr std::uint32_t kNoSuchMonster = 199999;
    start({}, [] { findRow(g_tables.combatMaps, &CombatMap::mapId, kMap)->enemies[0].id = kNoSuchMonster; });
    EXPECT_EQ(enemy().info, nullptr);
    drawLine({0});
    // Without a row there is no life to wear down, so one card ends the fight and the road goes
    // on.
    waitForMove();
    EXPECT_EQ(part<LootDisplay>().gold(), 0);
}

TEST_F(FightTest, ADyingEnemyHasItsLastBlow) {
    start({.enemyLife = 1, .enemySkill = kPartingShot});
    drawLine({0});
    waitForMove();
    // The blow is magic: 120 less four heroes' magic defence of 5. The enemy's counter of 9 rules
    // out an ordinary attack, so nothing else is lost.
    EXPECT_EQ(partyLife(), kPartyLife - (120 - 20));
}

TEST_F(FightTest, ThePartyIsRevivedOnlyOnce) {
    start({.passive = {0, 0, kLastStand}, .enemyRound = 1});
    partyLife() = 1;
    playLine({0});
    // Half of the 4000, restored after an attack of 300 met a single point of life.
    EXPECT_EQ(partyLife(), 2000);
    EXPECT_FALSE(state().m_bPartyDead);

    partyLife() = 1;
    // Drawn without waiting for another line, since a dead party is not given one.
    drawLine({0});
    waitFor(picture("combat/battle_hpdeplete.png"));
    EXPECT_TRUE(state().m_bPartyDead);
}

TEST_F(FightTest, AShieldAbsorbsAllUntilItsLayersAreBrokenAndComesBackWithTheBossesAttack) {
    // Its layers yield to the staff alone and then to the bow alone.
    start({.hand = {kCardSword, kCardSword, kCardStaff, kCardArrow, kCardSword}, .bosses = {kMonster}, .shield = 2});
    const Query icons = ofClass<CShieldIcon>();
    const ShieldDisplay& shield = part<ShieldDisplay>();
    // A sword line fits neither layer, so it is absorbed and both icons stay.
    playLine({0});
    stepSeconds(3);
    screenshot("fight_shield");
    std::vector<float> iconColumns;
    for (const desktop::VisibleNode& icon : icons.matches()) iconColumns.push_back(icon.node->getPosition().x);
    std::ranges::sort(iconColumns);
    EXPECT_THAT(iconColumns, testing::ElementsAre(g_ShieldIconPos[5].x, g_ShieldIconPos[6].x)) << "in the last slots";
    EXPECT_TRUE(shield.isIdleShown());

    playLine({2});
    EXPECT_EQ(count(icons), 1u);
    playLine({3});
    EXPECT_EQ(count(icons), 0u);
    EXPECT_FALSE(shield.isDomeShown());
    EXPECT_EQ(enemy().hp, kEnemyLife);
    // Breaking lines do no harm either. With the last layer gone the counter drops to 2, the
    // shieldValue that layRoad set, so two lines get through before the boss attacks and the
    // shield returns.
    EXPECT_TRUE(sees(linesLeft(2)));

    playLine({0});
    playLine({0});
    EXPECT_EQ(enemy().hp, kEnemyLife - 2 * kCardDamage);
    EXPECT_EQ(count(icons), 2u);
    EXPECT_EQ(part<EnemyActions>().bossAttackCount(), 1);
    waitUntil([&] { return shield.isIdleShown(); });
}

TEST_F(FightTest, ACastAtAShieldedBossDoesNoHarmAndTakesEveryActionPoint) {
    start({.active = {0, kWhirlwind}, .bosses = {kMonster}, .shield = 2});
    cast(1);
    EXPECT_EQ(enemy().hp, kEnemyLife);
    // The skill normally costs 3 points; against the shield all 20 are lost.
    EXPECT_EQ(state().m_nAP, 0);
}

TEST_F(FightTest, TheNextBossStepsUpAndTheAttacksOfBothCountAgainstTheStars) {
    start({.enemyLife = 2 * kCardDamage, .enemyRound = 1, .bosses = {kMonster, kSecondMonster}});
    // With 220 life a boss survives one line and strikes, then falls to the second before it can
    // strike again. Two bosses make two attacks in four lines.
    playLine({0});
    playLine({0});
    EXPECT_EQ(enemy().info->id, kSecondMonster);
    EXPECT_TRUE(sees(linesLeft(1)));
    EXPECT_TRUE(sent(msg::BattleResult).empty());

    playLine({0});
    EXPECT_EQ(part<EnemyActions>().bossAttackCount(), 2);
    EXPECT_EQ(count(picture("combat/battle_pingji_star.png")), 2u);
    drawLine({0});
    waitUntil([&] { return state().m_bResultSent; });
}

TEST_F(FightTest, AScriptedRateScalesEveryHitToAShareOfTheEnemysLife) {
    start({});
    // A share of 0.22 of 5000 is 1100, ten times a card's 110, so each part grows tenfold: 80 to
    // 800 and 30 to 300.
    part<Damage>().setDamageRate(true, 0.22f);
    playLine({0, 1});
    EXPECT_EQ(enemy().hp, kEnemyLife - 2 * (800 + 300));
}

TEST_F(FightTest, APartyWithEmptySlotsFightsOn) {
    start({.hand = {kCardShield, kCardSword}, .enemyRound = 2}, [] {
        g_pMyInfo->units[0].teamSlot = ObjectUnitInfo::kAsleep;
        g_pMyInfo->units[3].teamSlot = 0;
    });
    EXPECT_EQ(count(ofClass<CAvtIcon>()), 2u);
    EXPECT_EQ(GetBattlePointByJob(kJobShield), 0u);
    // The sum of one hero's six attributes: 1000 + 50 + 100 + 40 + 10 + 5.
    EXPECT_EQ(GetBattlePointByJob(kJobSword), 1205u);

    // The shield card has no hero to play it and does nothing, yet the line counts. The second
    // line uses the sword that has moved into the slot.
    playLine({0});
    playLine({0});
    EXPECT_EQ(enemy().hp, kEnemyLife - kCardDamage);
    // Two heroes bring 2000 life and half the defence, so the enemy deals 240 - 20 and 120 - 10.
    EXPECT_EQ(partyLife(), 2000 - (220 + 110));
}

}  // namespace
}  // namespace kavo::test
