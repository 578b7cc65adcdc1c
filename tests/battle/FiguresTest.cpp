/*
 * Plays battle figures, their effects and the boss badge on a bare stage and checks what they
 * report and show. The stage takes the place of the battle layer: figures call it back with
 * events, which it records, and it hands animation callbacks on to the effect set. A test starts a
 * movement, lets frames run until a condition holds and then compares the records with what it
 * expects. Rows of g_tables are edited in the test body, after SetUp has loaded them and before
 * the figure that reads them is created.
 */
#include <algorithm>
#include <set>

#include "actions/Actions.h"
#include "armature/skeleton/Armature.h"
#include "battle/BattleLayout.h"
#include "battle/CCShake.h"
#include "battle/CMoveCamera.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/figures/CShieldIcon.h"
#include "battle/figures/CSixPoly.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "support/SceneTest.h"
#include "ui/ILayer.h"

namespace kavo::test {
namespace {

constexpr std::uint32_t kHero = 20014;
constexpr std::uint32_t kMonster = 200011;
constexpr std::uint32_t kWhirlwind = 90032;  // hits the enemy
constexpr std::uint32_t kBrace = 90046;      // helps the whole party

using Report = std::pair<unsigned, int>;

// Writes down what its figures report.
struct Stage : ILayer {
    // Adds the figure's own verdict on each report, so lastHits counts finished blows and not
    // reports. The chain test gets three reports but only one last hit.
    void callback_avatar(CAvatar* figure, unsigned event, int index) override {
        reports.emplace_back(event, index);
        lastHits += figure->isLastHit(event, index);
    }
    // The effect set hears of its animations only through this call, and tests without effects
    // leave it null. Movements go into a set, so a repeated name leaves no trace unless the set is
    // cleared first.
    void callback_anim(CAnim* anim, std::string_view type, std::string_view movement) override {
        if (effects) effects->callback_anim(anim, type, movement);
        movements.emplace(movement);
    }

    std::vector<Report> reports;
    int lastHits = 0;
    std::set<std::string> movements;
    Ref<CAvtEffect> effects;
};

class FiguresTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        loadTables();
        stage = show(makeRef<Stage>());
        stage->initAnimLayer("Stage");
        stage->scheduleUpdate();
    }

    // Looks at all animations of the stage, figures included, so the result means effects only in
    // tests that add no figure. Places come in the order of anims(), and two effects at one spot
    // give two entries.
    std::vector<Point> visibleEffects() const {
        std::vector<Point> places;
        for (const Ref<CAnim>& anim : stage->anims()) {
            if (anim->isVisible()) places.push_back(anim->getPosition());
        }
        return places;
    }

    Stage* stage = nullptr;
};

}  // namespace

TEST_F(FiguresTest, EachKindOfBlowReportsItsOwnEndAndHurtsItsTargets) {
    CAvtPlayer* hero = stage->addAnim(CAvtPlayer::create(kHero));
    CAvtEnemy* enemy = stage->addAnim(CAvtEnemy::create(kMonster));
    // The flag of a skill call selects the end event: false ends as magic, true as skill. The last
    // row passes true but has no target, and it still ends as kPassiveMagicEnd and hurts nobody.
    const struct {
        std::function<void()> play;
        FigureEvent end;
        bool hurts;
    } blows[]{
        {[&] { hero->playAttack({enemy}); }, kAttackEnd, true},
        {[&] { hero->playActiveSkill({enemy}, false); }, kActiveMagicEnd, true},
        {[&] { hero->playPassiveSkill({enemy}, false); }, kPassiveMagicEnd, true},
        {[&] { hero->playActiveSkill({enemy}, true); }, kActiveSkillEnd, true},
        {[&] { hero->playPassiveSkill({enemy}, true); }, kPassiveSkillEnd, true},
        {[&] { hero->playPassiveSkill({}, true); }, kPassiveMagicEnd, false},
    };
    for (const auto& [play, end, hurts] : blows) {
        stage->reports.clear();
        // Takes the enemy out of the hurt state that the blow before left. Without this, the last
        // row would find the old state and fail.
        enemy->playIdle();
        play();
        waitUntil([&] { return hero->isIdle(); });
        EXPECT_EQ(stage->reports, (std::vector<Report>{{end, 0}}));
        EXPECT_EQ(enemy->state() == FigureState::Hurt, hurts);
    }
    // The loop clears reports but not lastHits, so the six blows must add up to six, one for each.
    EXPECT_EQ(stage->lastHits, std::ssize(blows));
}

TEST_F(FiguresTest, AChainReportsEveryStepButTheLastAsAHit) {
    CAvtPlayer* hero = stage->addAnim(CAvtPlayer::create(40012));
    CAvtEnemy* enemy = stage->addAnim(CAvtEnemy::create(kMonster));
    // The expected reports below need three steps, so a figure without a third attack movement
    // stops the test here.
    ASSERT_TRUE(hero->hasMovement("attack_3"));

    hero->playAttack({enemy});
    waitUntil([&] { return !stage->reports.empty(); });
    EXPECT_EQ(enemy->state(), FigureState::Hurt);
    // The target goes away after the first report, with the rest of the chain still to play. The
    // hero must finish all the same, and the enemy pointer must not be used from here on.
    stage->removeAnim(enemy);
    waitUntil([&] { return hero->isIdle(); });

    // The first two steps report a hit with their index, 0 and 1. The third reports the end, with
    // kNoHit in place of an index.
    EXPECT_EQ(stage->reports, (std::vector<Report>{{kAttackHit, 0}, {kAttackHit, 1}, {kAttackEnd, kNoHit}}));
    EXPECT_EQ(stage->lastHits, 1);
}

TEST_F(FiguresTest, ReadyLevelsWinningAndLosingEndInTheirOwnMovements) {
    CAvtPlayer* hero = stage->addAnim(CAvtPlayer::create(kHero));
    // Clearing first makes the wait end only on a movement reported after this call. A name left
    // from earlier would end it at once.
    const auto waitForMovement = [&](const char* name) {
        stage->movements.clear();
        waitUntil([&] { return stage->movements.contains(name); });
    };

    hero->setReadyLevel(1);
    waitForMovement("ready");
    hero->setReadyLevel(5);
    waitForMovement("ready_a");
    // Level 0 puts the figure back to idle within the call, so no wait is needed before the check.
    hero->setReadyLevel(0);
    EXPECT_TRUE(hero->isIdle());

    hero->playWin();
    waitUntil([&] { return hero->isIdle(); });
    hero->playLose();
    // A beaten figure does not return to idle, so waiting for isIdle() as after a win would not
    // end. The lying movement is the sign that the fall is over.
    waitForMovement("loseidle");
    EXPECT_EQ(hero->state(), FigureState::LyingBeaten);
}

TEST_F(FiguresTest, AFigureWithoutAnArmatureNameNeverKeepsAnyoneWaiting) {
    // Replaces the whole table to get three cases: id 1 has an empty record, id 2 names something
    // that yields no armature, and id 3 has no row. No frame runs before the checks, so each
    // figure must be idle as soon as the calls return.
    g_tables.objectResources = {{1, {}}, {2, {"abc"}}};
    for (const std::uint32_t id : {1, 2, 3}) {
        const Ref<CAvatar> figure = CAvatar::create(id, FigureKind::BoardObject);
        figure->playReady(1);
        figure->playAttack({});
        figure->playHurt();
        EXPECT_FALSE(figure->getArmature());
        EXPECT_TRUE(figure->isIdle());
    }
}

TEST_F(FiguresTest, AHeroLooksLikeTheUnitThatItsPictureIdNames) {
    // Returns a reference into the table so that the test can edit the row. The result of the
    // search is not checked, so the id must exist.
    const auto unit = [](std::uint32_t id) -> UnitInfo& {
        return *std::ranges::find(g_tables.units, id, [](const UnitInfo& row) { return row.base.unitId; });
    };
    // The look is found in two steps: unit 20014 points to unit 10009, and the picture id of that
    // row, 30017, gives the armature name 30017_normal.
    unit(kHero).pictureId = 10009;
    unit(10009).pictureId = 30017;
    EXPECT_EQ(CAvtPlayer::create(kHero)->getArmature()->getName(), "30017_normal");
    EXPECT_FALSE(CAvtPlayer::create(12345)->getArmature());
}

TEST_F(FiguresTest, AMirroredMonsterStaysMirroredAtAnyScale) {
    // Works on a copy, so the table keeps its row. It is declared before the enemy and therefore
    // outlives it, which matters because the enemy is given its address.
    MonsterInfo row = *GetMonsterInfoByid(kMonster);
    row.mirrored = 1;
    const Ref<CAvtEnemy> enemy = CAvtEnemy::create(kMonster);
    enemy->setEnemyInfo(&row);
    // The second call guards against mirroring by flipping the current scale: two flips would
    // bring it back to 1.
    enemy->setEnemyInfo(&row);
    EXPECT_EQ(enemy->getScaleX(), -1);
    enemy->setScale(2);
    EXPECT_EQ(enemy->getScaleX(), -2);
    EXPECT_EQ(enemy->getScaleY(), 2);
}

TEST_F(FiguresTest, EffectsPlayWhereTheyBelongAndHideWhenDone) {
    // The stage must know the set before anything plays, since callback_anim passes events on only
    // through this member.
    CAvtEffect& set = *(stage->effects = CAvtEffect::createAvtEffect(kHero, {kWhirlwind, kBrace}));
    set.push_in(*stage);
    set.setPosition(1, g_PlayerCombatScreenPos, g_EnemyCombatScreenPos);
    const std::vector<Point> owner{g_PlayerCombatScreenPos[1]};
    const std::vector<Point> target{g_EnemyCombatScreenPos};
    // One for each place of the party, all on the caster.
    const std::vector<Point> party(kTeamSize, g_PlayerCombatScreenPos[1]);

    // An attack index without an effect, such as 5 or kNoHit, shows nothing. For the skill hurt
    // effect, true selects the first skill, which lands on the enemy, and false the second, which
    // covers the party.
    const std::pair<std::function<void()>, std::vector<Point>> cases[]{
        {[&] { set.playReadyEffect(); }, owner},
        {[&] { set.playAttackEffect(0); }, owner},
        {[&] { set.playAttackEffect(5); }, {}},
        {[&] { set.playAttackHurtEffect(0); }, target},
        {[&] { set.playAttackHurtEffect(kNoHit); }, {}},
        {[&] { set.playSkillEffect(true); }, owner},
        {[&] { set.playSkillHurtEffect(true, 0); }, target},
        {[&] { set.playSkillHurtEffect(false, 0); }, party},
        {[&] { set.playPassiveSkillActiveEffect(); }, owner},
    };
    for (const auto& [play, places] : cases) {
        play();
        // Compares before any frame has run, so effects must be visible as soon as play() returns.
        // The wait then lets them all hide, or they would be counted in the next case.
        EXPECT_EQ(visibleEffects(), places);
        waitUntil([&] { return visibleEffects().empty(); });
    }
    EXPECT_TRUE(heard("music/hit_blade.mp3"));
}

TEST_F(FiguresTest, AGlowLoopsUntilItIsSwitchedOff) {
    CAvtEffect& set = *(stage->effects = CAvtEffect::createAvtEffect(kMonster, {}, FigureKind::Monster));
    set.push_in(*stage);
    for (const StatusMark mark : kStatusMarks) set.setCombatBuffEffect(mark, true);
    stepSeconds(5);
    EXPECT_TRUE(stage->movements.contains("hurt_effect_idle"));
    EXPECT_EQ(visibleEffects().size(), 4u);

    set.setCombatBuffEffect(StatusMark::Burn, false);
    // Hiding all must not forget which marks are on. Of the four glows, Burn was switched off
    // before, so showing them again brings back three.
    set.hideAllCombatBuffEffect();
    EXPECT_TRUE(visibleEffects().empty());
    set.reshowAllCombatBuffEffect();
    EXPECT_EQ(visibleEffects().size(), 3u);
}

TEST_F(FiguresTest, EveryRowOfTheSampleTablesHasItsFigureAndEffects) {
    const auto expectMovements = [](const Ref<CAvatar>& figure, std::initializer_list<const char*> names) {
        for (const char* name : names) EXPECT_TRUE(figure->hasMovement(name)) << name;
    };
    const auto expectUnit = [&](std::uint32_t id, FigureKind kind) {
        SCOPED_TRACE(id);
        expectMovements(CAvatar::create(id, kind), {"idle", "run", "ready", "ready_a", "attack_1", "magic_1", "skill_1",
                                                    "hurt", "win", "lose", "loseidle"});
        CAvtEffect::createAvtEffect(id, {}, kind);
    };

    for (const UnitInfo& unit : g_vUnitInfo) expectUnit(unit.base.unitId, FigureKind::Hero);
    std::set<std::uint32_t> looks;
    for (const MonsterInfo& monster : g_vMonsterInfo) {
        // Monsters that share a resource id share a look, so only the first of them is checked.
        if (looks.insert(monster.resourceId).second) expectUnit(monster.id, FigureKind::Monster);
    }
    for (const SkillInfo& skill : g_vskillinfo) CAvtEffect::createAvtEffect(0, {static_cast<std::uint32_t>(skill.id)});

    // An id that is placed many times is checked once, and the last placement read decides its
    // kind. Buffs need a touch movement, the others open and close.
    std::map<std::uint32_t, bool> isBuffById;
    for (const CombatMap& map : g_vCombatMap) {
        for (const MapPlacement& placement : map.treasures) isBuffById[placement.id] = false;
        for (const MapPlacement& placement : map.actions) isBuffById[placement.id] = false;
        for (const MapPlacement& placement : map.buffs) isBuffById[placement.id] = true;
    }
    for (const auto& [id, isBuff] : isBuffById) {
        SCOPED_TRACE(id);
        const Ref<CAvatar> figure = CAvatar::create(id, FigureKind::BoardObject);
        isBuff ? expectMovements(figure, {"idle", "touch"}) : expectMovements(figure, {"idle", "open", "close"});
    }
}

TEST_F(FiguresTest, TheBadgeChartsAttributesAndShowsTheShieldLayersThatHaveAnIcon) {
    // Edits the row in place, and must do so before the badge is created from this id.
    MonsterInfo& boss = *findRow(g_tables.monsters, &MonsterInfo::id, 200656u);
    boss.attr[kHp] = 100000;
    boss.attr[kRecovery] = 19999;
    boss.attr[kAttack] = 200;
    g_tables.shields = {{.id = 1,
                         .layers = {{{.count = 1, .conditions = {{kHero, 0}}},
                                     {.count = 1, .conditions = {{kJobStaff, 3}}},
                                     {.count = 1, .conditions = {{5000, 0}}},
                                     {.count = 1, .conditions = {{kJobSword, 2}}},
                                     {.count = 1, .conditions = {{4, 0}}},
                                     {.count = 1}}}}};

    CSixPoly* badge = show(CSixPoly::create(boss.id, 1));
    badge->setPosition(kDesignSize.center());
    badge->setShieldid(1);
    screenshot("battle_badge");

    // Corners lie around the centre (150, 347), with a full length of 78.5. The first is at full
    // length, the second stays at the centre, and the fourth reaches 0.8 of it downwards: 347 -
    // 62.8 = 284.2.
    EXPECT_EQ(badge->corners()[0], Point(150, 347 + 78.5f));
    EXPECT_EQ(badge->corners()[1], Point(150, 347));
    EXPECT_NEAR(badge->corners()[3].y, 347 - 0.8f * 78.5f, 0.01f);
    EXPECT_TRUE(sees(picture("combat/a_3.png").in<CShieldIcon>()));
    EXPECT_TRUE(sees(picture("combat/a_2.png").in<CShieldIcon>()));

    // One place per layer, empty where a layer has no icon; each icon is drawn over the one before it.
    std::vector<float> places;
    for (const desktop::VisibleNode& icon : ofClass<CShieldIcon>().matches())
        places.push_back(icon.node->getPosition().x);
    // Places are 35 apart from 120 on. Layers 1, 2 and 4 have icons, which gives 120, 155 and 120
    // + 3 * 35 = 225, and the gap at 190 belongs to layer 3.
    EXPECT_EQ(places, (std::vector<float>{120, 155, 225}));
}

TEST_F(FiguresTest, AShakeStaysWithinItsStrengthAndACameraMoveArrives) {
    Node* node = show(Node::create());
    node->setPosition({100, 100});
    node->runAction(CCShake::create(0.6f, 5, 0.05f));
    node->runAction(CMoveCamera::create(0.3f, 0, -4, 4));
    std::set<float> places;
    // Runs until both actions are done. The camera move is the shorter one, so the camera must
    // also keep its final place while the shake goes on.
    while (node->numberOfRunningActions() > 0) {
        step();
        // The box reaches from 95 to 104 on both axes, so a shake of strength 5 may move the node
        // by -5 to 4.
        EXPECT_TRUE(Rect(95, 95, 9, 9).contains(node->getPosition()));
        places.insert(node->getPosition().x);
    }
    EXPECT_GT(places.size(), 10u);
    EXPECT_EQ(node->getCamera().eye.y, -4);
    EXPECT_FLOAT_EQ(node->getCamera().eye.z, 4);
}

}  // namespace kavo::test
