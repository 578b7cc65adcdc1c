/*
 * Plays the world boss fight through the real screen: it taps pictures, steps frames and looks for
 * texts, while the test server answers by itself, stays silent or sends prepared packets. Each
 * test enters the fight the same way, except the one that must watch the first frames. The packet
 * builders mirror the layouts the client reads, so a field moved there has to move here as well.
 * Replies that replace the server's own are queued before the fight begins or before the tap that
 * asks for them.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleLayer.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/outcome/Outcome.h"
#include "battle/road/RoadObjects.h"
#include "core/data/tables/GameTables.h"
#include "ui/widgets/CNumber.h"

namespace kavo::test {
namespace {

Query piece(const std::string& name) {
    return picture("combat/worldboss/social_" + name + ".png");
}

const Query kChallenge = piece("tiaozhan");
const Query kReviveNow = piece("likefuhuo");
const Query kDeathBanner = piece("fuhuo");
const Query kInspire = piece("bg3");

constexpr std::uint32_t kNoonMap = 8;
constexpr std::uint32_t kMaxLife = 100'000;

// One ranked player with 25,000 damage, which is 25.00% of the boss's 100,000 life. The packet
// passed in is extended and returned, so calls can be chained.
Packet& writeRanking(Packet& packet) {
    return packet.writeString("").writeU32(1).writeString("Isolde").writeU32(25'000);
}

Packet info(std::uint32_t cooldown, int inspireLevel = 0) {
    Packet packet(msg::WorldBossInfo);
    // The leading 1 says the boss is open; a 0 there closes the fight. The 1234 is the player's
    // own damage and shows as 1.23%.
    packet.writeU8(1).writeU32(1234).writeU32(0).writeU32(cooldown).writeU8(inspireLevel).writeU32(kNoonMap);
    return writeRanking(packet.writeU8(0).writeU32(kMaxLife).writeU32(kMaxLife).writeU32(0));
}

Packet lifeAt(std::uint32_t percent) {
    // One percent is 1,000 life, so 15 sends 15,000. The temporary packet lives until the end of
    // the statement, long enough to be copied into the result.
    return writeRanking(Packet(msg::WorldBossDamage).writeU32(kMaxLife / 100 * percent));
}

// Every hero deals `perHero`, and the boss's answer is more than any party survives.
Packet attackReply(std::uint32_t perHero, std::uint32_t total) {
    Packet packet(msg::WorldBossAttack);
    packet.writeU8(0);
    // Two numbers for each hero, of which only the first carries damage.
    for (std::uint32_t hero = 0; hero < kTeamSize; ++hero) packet.writeU32(perHero).writeU32(0);
    return packet.writeU32(total).writeU32(1'000'000).writeU32(1'000'000);
}

Packet& resultRow(Packet& packet, const std::string& name, std::uint32_t gold) {
    return packet.writeString(name).writeU32(50'000).writeU32(gold).writeU32(12).writeU32(30);
}

// The ranking and the three rows of honours; the second row is the one who struck last.
Packet finalResult(const std::array<std::uint32_t, 4>& golds) {
    Packet result(msg::WorldBossResult);
    // One ranked player, then three rows with no count before them. The four golds fill these rows
    // in order.
    result.writeU8(0).writeU32(1);
    for (const auto& [name, gold] : std::array<std::pair<std::string, std::uint32_t>, 4>{
             {{"Isolde", golds[0]}, {"Isolde", golds[1]}, {"Rowan", golds[2]}, {"Bram", golds[3]}}}) {
        resultRow(result, name, gold);
    }
    return result;
}

// Where the node that the query finds lies in the drawing order.
std::size_t drawingPlace(const Query& query) {
    const std::vector<desktop::VisibleNode> found = query.matches();
    // A missing node gives 0, so it can never come out above another one. The node it is compared
    // with must be checked for separately, because it would give 0 as well.
    if (found.empty()) return 0;
    const std::vector<desktop::VisibleNode> all = desktop::visibleNodes();
    // When several nodes match, the last one drawn counts.
    return static_cast<std::size_t>(std::ranges::find(all, found.back().node, &desktop::VisibleNode::node) -
                                    all.begin());
}

class WorldBossTest : public BattleFixture {
protected:
    void enterFight() {
        fetchPlayer();
        // The flag and the map are set before the battle state is entered, since the state is
        // built from them.
        g_bWorldBoss = true;
        g_nWorldBossMapID = kNoonMap;
        enterBattleState();
        stepSeconds(2.5f);
    }
};

TEST_F(WorldBossTest, ThePartyStrikesFallsAndRisesAfterTheCooldown) {
    enterFight();
    screenshot("worldboss_ready");
    tap(kChallenge);
    // Waits for the strike to begin and then goes a fixed 14 frames, so the screenshot always
    // shows the same moment.
    waitUntil([this] { return state().m_nCombatStep == CombatStep::Acting; });
    step(14);
    screenshot("worldboss_attack");

    waitFor(kReviveNow);
    EXPECT_LE(state().life.hp, 0);
    EXPECT_TRUE(sees(text("Rowan")));
    stepSeconds(10);
    screenshot("worldboss_cooldown");
    EXPECT_TRUE(sees(kDeathBanner));

    // No tap here: the cooldown runs out by itself and brings the button back with full life.
    waitFor(kChallenge);
    EXPECT_FALSE(sees(kDeathBanner));
    EXPECT_EQ(state().life.hp, state().life.maxHp);
    tap(kChallenge);
    waitFor(kReviveNow);
    EXPECT_EQ(sent(msg::WorldBossAttack).size(), 2u);
}

TEST_F(WorldBossTest, PaidRevivalsWearTheBossDownToTheRanking) {
    const server::Account before = account();
    enterFight();
    tap(kChallenge);
    // At most ten lives, so a boss that never falls ends in a failed check and not in an endless
    // loop.
    for (int life = 0; life < 10 && !sees(piece("jiesuan")); ++life) {
        waitUntil([this] { return sees(kReviveNow) || sees(piece("jiesuan")); });
        // The wait also ends when the result appears, and then there is nothing left to tap.
        if (sees(kReviveNow)) tap(kReviveNow);
    }
    EXPECT_TRUE(sees(textKey("worldbosspresentkill", "Rowan")));
    EXPECT_NE(part<RoadObjects>().enemies().front()->info->id, 149994u) << "the boss never changed its form";
    stepSeconds(3);
    screenshot("worldboss_result");
    tap(picture("combat/statistics_get_continue.png"));
    screenshot("worldboss_ranking");
    EXPECT_TRUE(sees(piece("paihangbang")));

    tap(picture("combat/statistics_get_close.png"));
    waitForState(StateId::Main);
    EXPECT_FALSE(g_bWorldBossLoaded);
    EXPECT_LT(account().crystals, before.crystals);
    EXPECT_EQ(account().mails.size(), before.mails.size() + 1);
}

TEST_F(WorldBossTest, EachLifeCountsItsOwnBlow) {
    // Looks for the value inside a number widget, so that the same digits in other texts do not
    // count.
    const auto total = [](int value) { return ofClass<CNumber>().with(text(std::to_string(value))); };
    // The replies carry running totals, 400 and then 800, although each life deals 4 x 100. The
    // second blow must therefore show the difference, 400.
    server().forceReply(attackReply(100, 400));
    server().forceReply(attackReply(100, 800));
    enterFight();
    tap(kChallenge);
    waitFor(kReviveNow);
    tap(kReviveNow);

    bool counted = false;
    waitUntil([&] {
        // The first life shows 400 too, so the number counts only after the second attack has been
        // sent.
        counted |= sent(msg::WorldBossAttack).size() == 2 && sees(total(400));
        // Stops at once on the wrong number, or at the second death when the right one has been
        // seen.
        return sees(total(800)) || (counted && sees(kReviveNow));
    });
    EXPECT_TRUE(counted);
    EXPECT_FALSE(sees(total(800)));
}

TEST_F(WorldBossTest, AskingGoesOnUntilTheFirstAnswerAndPushesWaitForIt) {
    // The first question gets no reply, so the client has to ask again by itself.
    server().ignoreNext(msg::WorldBossInfo);
    server().forceReply(msg::WorldBossInfo, {info(12, 3), info(0)});
    enterFight();
    // This push comes before any answer, and its ranking must not be shown.
    push(lifeAt(5));
    EXPECT_FALSE(sees("Isolde"));

    waitFor(kReviveNow);
    step();
    // The cooldown, the player's damage and its share, the ranked share, and three levels of
    // inspiration at 20% each.
    for (const char* shown : {"12", "1234(1.23%)", "25.00%", "+60%"}) EXPECT_TRUE(sees(text(shown)));
    EXPECT_EQ(state().life.hp, 0);
    // Half a second short of the 12 the button must still be missing; it then has one second to
    // appear.
    stepSeconds(11.5f);
    EXPECT_FALSE(sees(kChallenge));
    waitFor(kChallenge, kFramesPerSecond);
    // One question went unanswered and one brought the answer; after that the client stops asking.
    EXPECT_EQ(sent(msg::WorldBossInfo).size(), 2u);
}

TEST_F(WorldBossTest, AClosedBossEndsTheBattle) {
    server().forceReply(Packet(msg::WorldBossInfo).writeU8(0));
    enterFight();
    waitForState(StateId::Main);
}

TEST_F(WorldBossTest, ABossThatIsGoneLeadsToTheResult) {
    server().ignoreNext(msg::WorldBossAttack);
    // A leading 1 in place of 0 reports that there is no boss left to hit, and nothing follows it.
    server().forceReply(Packet(msg::WorldBossAttack).writeU8(1));
    enterFight();
    tap(kChallenge);
    waitFor(piece("jiesuan"));
    EXPECT_TRUE(sees(textKey("worldbosspresentnokill")));
}

TEST_F(WorldBossTest, TheResultCountsGoldInTenThousandsFromTenThousandOn) {
    server().ignoreNext(msg::WorldBossAttack);
    server().forceReply(Packet(msg::WorldBossAttack).writeU8(1));
    server().forceReply(msg::WorldBossResult, {finalResult({19'000, 19'000, 250'000, 9'999})});
    enterFight();
    tap(kChallenge);
    waitFor(piece("jiesuan"));
    // 19,000 is cut down to 1 ten-thousand and 250,000 gives 25, while 9,999 stays below the limit
    // and is written out.
    EXPECT_TRUE(sees(textKey("worldbosspresentgcash", 1)));
    EXPECT_TRUE(sees(textKey("worldbosspresentgcash", 25)));
    EXPECT_TRUE(sees(text("9999")));
    EXPECT_FALSE(sees(text("19000")));
    stepSeconds(1);
    screenshot("worldboss_result_gold");
}

// The server tells everyone when the boss falls, also a player whose party lies dead and waits to rise.
TEST_F(WorldBossTest, AResultThatComesWhileThePartyLiesDeadIsDrawnOverTheDeathBanner) {
    enterFight();
    tap(kChallenge);
    waitFor(kReviveNow);
    // Without the banner on screen the comparison of places below would prove nothing.
    ASSERT_TRUE(sees(kDeathBanner));
    push(finalResult({19'000, 19'000, 250'000, 9'999}));
    waitFor(piece("jiesuan"));
    EXPECT_TRUE(sees(kDeathBanner));
    // A larger place is drawn later and so lies on top.
    EXPECT_GT(drawingPlace(text("Rowan")), drawingPlace(kDeathBanner));
    EXPECT_GT(drawingPlace(piece("jiesuan")), drawingPlace(kDeathBanner));
    stepSeconds(1);
    screenshot("worldboss_result_over_banner");
}

TEST_F(WorldBossTest, TheFightShowsNoMapTitleAndNoLoadingCover) {
    const std::string& name = g_tables.stage(kNoonMap)->name;
    // An empty name could not be found on any screen, and the check for a missing title would pass
    // for nothing.
    ASSERT_FALSE(name.empty());
    fetchPlayer();
    g_bWorldBoss = true;
    g_nWorldBossMapID = kNoonMap;
    // Entered step by step, because the shared entry runs for 2.5 seconds and the cover has to be
    // checked at the very start.
    enterBattleState();
    EXPECT_FALSE(battle().layer(BattleLayer::Cover).isShown());
    stepSeconds(1);
    EXPECT_FALSE(sees(text(name)));
    EXPECT_FALSE(battle().layer(BattleLayer::Title).isVisible());

    // Nor does the closing fade show.
    tap(piece("leave"));
    stepSeconds(0.5f);
    EXPECT_FALSE(sees(picture("loading/main_loading.png")));
    waitForState(StateId::Main);
}

TEST_F(WorldBossTest, LeaveWorksOnceTheFirstAnswerIsAsLateAsABusyCircleWaits) {
    // More silence than the test lasts, so no answer ever arrives and only the passing time can
    // free the button.
    for (int request = 0; request < 10; ++request) server().ignoreNext(msg::WorldBossInfo);
    enterFight();
    tap(piece("leave"));
    // The first tap falls in the waiting time and must do nothing.
    EXPECT_FALSE(part<Outcome>().isGameEnding());

    stepSeconds(8);
    tap(piece("leave"));
    waitForState(StateId::Main);
}

TEST_F(WorldBossTest, EachLifeMarkIsToldOnceAndOthersRunPast) {
    server().forceReply(info(0));
    enterFight();
    push(lifeAt(15));
    // At 15% the mark of 20 is the one told. Life that is reported higher afterwards does not
    // bring back the mark of 40.
    EXPECT_TRUE(sees(textKey("worldbosslife20percent")));
    push(lifeAt(40));
    EXPECT_FALSE(sees(textKey("worldbosslife40percent")));
    push(lifeAt(10));
    EXPECT_TRUE(sees(textKey("worldbosslife10percent")));

    const std::size_t figures = battle().anims().size();
    for (const char* name : {"Rowan", "Bram", "Bram"})
        push(Packet(msg::WorldBossWalker).writeString(name).writeU32(10009));
    // Three messages add a single figure, and the name that runs past is Bram's.
    EXPECT_EQ(battle().anims().size(), figures + 1);
    stepSeconds(1.2f);
    EXPECT_TRUE(sees(text("Bram")));
    waitUntilGone(text("Bram"));
}

TEST_F(WorldBossTest, InspirationCostsCrystalsAndHasFiveLevels) {
    editAccount([](server::Account& account) { account.crystals = 0; });
    enterFight();
    tap(kInspire);
    EXPECT_TRUE(sees(textKey("unit_no_money")));

    editAccount([](server::Account& account) { account.crystals = 1000; });
    for (int level = 1; level <= 5; ++level) tap(kInspire);
    EXPECT_TRUE(sees(textKey("worldbossbuybuff5")));
    // Five levels of 20% each; at the last one the button goes away.
    EXPECT_TRUE(sees(text("+100%")));
    EXPECT_FALSE(sees(kInspire));
    tap(piece("leave"));
    waitForState(StateId::Main);
}

TEST_F(WorldBossTest, AutoChallengeNeedsVipFive) {
    editAccount([](server::Account& account) { account.vipLevel = 4; });
    enterFight();
    tap(piece("zidongzhandou"));
    EXPECT_TRUE(sees(textKey("worldbossautoattackneedvip5")));
    EXPECT_TRUE(sent(msg::WorldBossWalker).empty());

    // Only the client's copy is raised, the server's account stays at 4.
    g_pMyInfo->vipLevel = 5;
    tap(piece("zidongzhandou"));
    // The challenge was never tapped, so both attacks come from the automatic mode, the second
    // after a death and a revival.
    waitUntil([this] { return sent(msg::WorldBossAttack).size() == 2; }, 60 * kFramesPerSecond);
}

}  // namespace
}  // namespace kavo::test
