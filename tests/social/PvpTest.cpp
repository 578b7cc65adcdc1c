/*
 * Checks arena fights from packet to picture. The block tests write a duel made by hand, or bare
 * numbers, into a packet, read it back and look at the globals that the readers fill, chiefly
 * g_ArenaData and g_bWin. The playback tests fill the same globals through replay and then open
 * the arena, which plays the steps found there, so the packet has to be read before the arena is
 * created. The last test does the reading with duels that the server has fought itself.
 */
#include <gmock/gmock.h>

#include "armature/CAnim.h"
#include "battle/figures/CAvtPlayer.h"
#include "core/data/tables/GameTables.h"
#include "server/Dice.h"
#include "server/battle/Duel.h"
#include "server/player/Strangers.h"
#include "shop/othuserinfo.h"
#include "social/pvp/CLayerArena.h"
#include "support/MainTest.h"
#include "ui/Modal.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/CNumber.h"

namespace kavo::test {
namespace {

using Kind = ArenaData::Kind;
using testing::ElementsAre;

constexpr int kSkipButton = 400001;
// The bar of the enemy in slot n has the id kFirstEnemyBar + n.
constexpr int kFirstEnemyBar = 400204;
constexpr int kWholeFight = 90 * GameTest::kFramesPerSecond;

// The player's unit strikes the one in the opponent's slot.
ArenaData blow(std::uint8_t slot, std::uint32_t hpLeft, Kind kind = Kind::Attack, std::uint8_t round = 0) {
    ArenaData step{
        .round = round, .kind = kind, .actorIsMine = 1, .actorSlot = slot, .actorMaxHp = 1000, .actorHp = 1000};
    step.targetSlot = slot;
    step.targetMaxHp = 1000;
    // The life left is given apart from the damage, and 0 makes the target fall. The damage is the
    // same in each blow and shows as one number, 321 + 45 = 366.
    step.targetHp = hpLeft;
    step.damage1 = 321;
    step.damage2 = 45;
    return step;
}

server::Duel duelOf(std::vector<ArenaData> steps, bool won) {
    server::Duel duel{.steps = std::move(steps), .won = won};
    // Every slot gets the same power, so a team of four counts 10000 and one that has lost a unit
    // 7500.
    for (auto& team : duel.teams) team.fill({.hp = 1000, .power = 2500});
    return duel;
}

Packet written(void (*write)(Packet&, const server::Duel&), const server::Duel& duel) {
    Packet packet(msg::ContestDuel);
    write(packet, duel);
    return packet.rewind();
}

TEST(FightBlockTest, AStepIsReadInTheOrderOfTheWire) {
    Packet packet(msg::ContestDuel);
    // These numbers all differ, so a field read from the wrong place shows up as a wrong value.
    // Each slot takes four of them: the enemies' life is the second of each four, 2, 6, 10 and 14.
    for (int value = 1; value <= 18; ++value) packet.writeU32(value);
    packet.writeU8(1).writeU8(1).writeU8(2).writeU8(7).writeU8(0).writeU8(3).writeU32(30).writeU32(31).writeU8(2);
    for (int value = 40; value < 58; ++value) packet.writeU32(value);
    readCountedFight(packet.writeU8(255).rewind());

    EXPECT_THAT(g_EnemyHp, ElementsAre(2, 6, 10, 14));
    EXPECT_THAT(g_MyZdl, ElementsAre(3, 7, 11, 15));
    EXPECT_TRUE(g_bWin);
    ASSERT_EQ(g_ArenaData.size(), 1u);
    const ArenaData& step = g_ArenaData[0];
    EXPECT_EQ(std::tuple(step.critical, step.kind, step.round, step.actorSide(), step.actorSlot, step.targetSlot),
              std::tuple(true, Kind::ChargedSkill, 7, kEnemySide, 3, 2));
    EXPECT_THAT((std::array{step.actorHp, step.targetHp, step.damage2, step.targetStates}),
                ElementsAre(31, 41, 43, 45));
    EXPECT_EQ(step.targetBuffs[5], 57);
}

TEST(FightBlockTest, AnOpenFightEndsWithASideOrAMarker) {
    ArenaData both = blow(3, 0);
    both.actorHp = 0;
    const auto trade = [&](std::uint8_t slot) {
        ArenaData step = both;
        step.actorSlot = step.targetSlot = slot;
        return step;
    };
    const struct {
        server::Duel duel;
        // How many steps end up in g_ArenaData. The first duel has five, but its fight is over
        // once slots 0 to 3 are down, so the fifth is not kept.
        std::size_t steps;
        // The result that the reader works out from who has fallen. It differs from duel.won in
        // the first two cases: four enemies down is a win, and both teams down is a loss.
        bool won;
    } cases[]{
        {duelOf({blow(0, 0), blow(1, 0), blow(2, 0), blow(3, 0), blow(0, 5)}, false), 4, true},
        {duelOf({trade(0), trade(1), trade(2), trade(3)}, true), 4, false},
        {duelOf({blow(0, 0), blow(4, 5)}, true), 2, true},  // the marker, and no step for slot 4
    };
    for (const auto& [duel, steps, won] : cases) {
        Packet packet = written(server::writeOpenFight, duel);
        EXPECT_TRUE(readOpenFight(packet));
        EXPECT_EQ(g_ArenaData.size(), steps);
        EXPECT_EQ(g_bWin, won);
    }
}

TEST(FightBlockTest, ACountedStepForASlotBeyondTheTeamIsLeftOut) {
    ArenaData farTarget = blow(1, 5);
    farTarget.targetSlot = 200;
    // Slots run from 0 to 3, so the first step has a bad actor and a bad target, the second a bad
    // target only. Both must still be read to their last byte, or the third would start in the
    // wrong place.
    Packet packet = written(server::writeCountedFight, duelOf({blow(4, 5), farTarget, blow(2, 5)}, true));
    readCountedFight(packet);
    ASSERT_EQ(g_ArenaData.size(), 1u);
    EXPECT_EQ(g_ArenaData[0].actorSlot, 2);
    EXPECT_TRUE(g_bWin && packet.atEnd());
}

TEST(FightBlockTest, AnOpenFightThatBreaksOffIsDiscarded) {
    Packet packet(msg::ContestDuel);
    packet << std::array<std::uint8_t, 100>{};
    EXPECT_FALSE(readOpenFight(packet.rewind()));
    EXPECT_TRUE(g_ArenaData.empty());
}

class PlaybackTest : public MainTest {
protected:
    // Changes to m_rival have to be made before the call, since the arena is created from it here.
    CLayerArena& replay(const server::Duel& duel) {
        Packet packet = written(server::writeCountedFight, duel);
        readCountedFight(packet);
        return *openOnScene(CLayerArena::create(m_rival), {.z = 300});
    }

    void SetUp() override {
        MainTest::SetUp();
        m_rival.units = server::strangerNamed("Lyra", g_tables).units;
    }

    bool showsNumber(int value) const {
        return sees(Query("a number", [value](const Node& node) {
            const auto* number = dynamic_cast<const CNumber*>(&node);
            // The bound of 200 leaves out a number that is still fading in or has largely faded
            // out.
            return number && number->getNumber() == value && number->getOpacity() > 200;
        }));
    }

    static std::vector<float> enemyRows(const CLayerArena& arena) {
        std::vector<float> rows;
        for (const Ref<CAnim>& anim : arena.anims()) {
            // Enemies are the figures that stand at x 360; one that is away from its place at the
            // moment is not listed.
            const bool isEnemy = dynamic_cast<CAvtPlayer*>(anim.get()) && anim->getPosition().x == 360;
            if (isEnemy && anim->isVisible()) rows.push_back(anim->getPosition().y);
        }
        return rows;
    }

    othuserinfo m_rival;
};

TEST_F(PlaybackTest, StepsShowTheirNumbersFallsAndRounds) {
    ArenaData steal = blow(1, 400);
    steal.actorBuffs[kAttack] = 77;
    steal.targetBuffs[kAttack] = -66;
    steal.targetStates = 2;
    int victories = 0;
    CLayerArena& arena = replay(
        duelOf({steal, blow(0, 0), blow(2, 500, Kind::PassiveSkill, 1), blow(3, 500, Kind::ChargedSkill, 1)}, true));
    arena.setOnVictory([&] { ++victories; });
    EXPECT_FALSE(sees(button(kSkipButton)));
    stepSeconds(1.5f);
    screenshot("pvp_round");

    waitUntil([&] { return showsNumber(366); });
    screenshot("pvp_blow");
    waitUntil([&] { return showsNumber(77) && showsNumber(66); });
    stepSeconds(0.4f);
    screenshot("pvp_buffs");
    // Slot 1 has 400 of its 1000 left.
    EXPECT_FLOAT_EQ(widget(arena, kFirstEnemyBar + 1)->getScaleX(), 0.4f);

    waitFor(picture("pvp/social_pvpfight_flunk.png"));
    // Slot 0 has fallen: 4 * 2500 - 2500.
    EXPECT_TRUE(showsNumber(7500));
    waitFor(picture("cutin/cutin.png"));
    EXPECT_THAT(enemyRows(arena), ElementsAre(480, 380, 280));
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(find(picture("cutin/cutin_bg.png"))->boundingBox().width, 480) << "the backdrop spans the screen";
    screenshot("pvp_cut_in");
    waitUntilGone(picture("cutin/cutin.png"));

    // None of the four steps is of this kind, and the reader adds none to a counted fight, so the
    // step comes from the playback, which ends a won fight whose enemies still stand.
    waitUntil([] { return !g_ArenaData.empty() && g_ArenaData.front().kind == Kind::AllOut; });
    waitUntil([&] { return heard("music/pvpwin.mp3"); });
    stepSeconds(1);
    screenshot("pvp_victory");
    stepSeconds(4);
    EXPECT_EQ(victories, 1);
    // The arena stays open after a victory, while the defeat in the test with the odd steps closes
    // it without a touch.
    EXPECT_TRUE(sees<CLayerArena>());
}

// Each row has one float for each attribute's loss, which a second loss takes over.
TEST_F(PlaybackTest, ASecondLossOfTheSameKindTakesOverTheFirstOnesNumber) {
    std::vector<ArenaData> steps;
    for (const std::int32_t loss : {-66, -55}) {
        steps.push_back(blow(1, 900));
        steps.back().targetBuffs[kAttack] = loss;
    }
    steps.push_back(blow(0, 0));
    replay(duelOf(steps, true));
    const auto lossesShown = [this] {
        return count(Query("a loss", [](const Node& node) {
            const auto* number = dynamic_cast<const CNumber*>(&node);
            // Any opacity above 0 counts, so an old number fading out beside a new one would make
            // two.
            return number && (number->getNumber() == 66 || number->getNumber() == 55) && number->getOpacity() > 0;
        }));
    };
    std::size_t most = 0;
    waitUntil([&] {
        most = std::max(most, lossesShown());
        return showsNumber(55);
    });
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
        step();
        most = std::max(most, lossesShown());
    }
    EXPECT_EQ(most, 1u);
}

TEST_F(PlaybackTest, NothingThatTheServerSendsStopsIt) {
    m_rival.units[1].base.unitId = 987654;
    m_rival.units.pop_back();
    ArenaData noLife = blow(2, 5);
    noLife.targetMaxHp = 0;
    // Slot 0 falls twice, and slot 1 falls although its unit has no figure.
    std::vector steps{noLife, blow(0, 0), blow(0, 0), blow(1, 0), blow(2, 5, Kind{9})};
    // From units that have fallen, that have no figure and that are not there at all.
    for (const Kind kind : {Kind::Attack, Kind::PassiveSkill, Kind::ChargedSkill}) {
        for (const std::uint8_t slot : {0, 1, 3}) steps.emplace_back(blow(slot, 5, kind)).actorIsMine = 0;
    }
    CLayerArena& arena = replay(duelOf(steps, false));
    waitUntil([&] { return heard("music/pvplose.mp3"); }, kWholeFight);
    // The step of kind 9 leaves 5 of 1000, so a bar drawn from it would stand at 0.005 and fail
    // here.
    EXPECT_EQ(widget(arena, kFirstEnemyBar + 2)->getScaleX(), 0);
    EXPECT_FALSE(sees(picture("cutin/cutin_bg.png")));
    stepSeconds(1);
    screenshot("pvp_defeat");
    waitUntilGone<CLayerArena>();
}

TEST_F(PlaybackTest, OnlyAVipMaySkip) {
    // Sixty blows that fell nobody keep the fight going well beyond the two taps.
    replay(duelOf(std::vector(60, blow(0, 500)), false));
    g_pMyInfo->vipLevel = 4;
    tap(button(kSkipButton));
    EXPECT_TRUE(sees(textKey("pvp_tiaoguo")));
    EXPECT_FALSE(g_ArenaData.empty());

    g_pMyInfo->vipLevel = 5;
    tap(button(kSkipButton));
    EXPECT_FALSE(sees(button(kSkipButton)));
    waitUntilGone<CLayerArena>(5 * kFramesPerSecond);
}

TEST_F(PlaybackTest, TheServersDuelsAreReadBackWhole) {
    server::Dice dice(3);
    server::Account me = account();
    for (const char* name : {"Aldric", "Brynn", "Cassia", "Dorian", "Elowen", "Fenrir"}) {
        const server::Duel duel = fightDuel(server::strangerNamed(name, g_tables), me, g_tables, dice);
        // The reader works out the result of an open fight by itself, so this also checks that the
        // server ends its duels where the reader sees them end.
        Packet packet = written(server::writeOpenFight, duel);
        EXPECT_TRUE(readOpenFight(packet) && packet.atEnd()) << name;
        EXPECT_EQ(g_bWin, duel.won) << name;
        // The later rivals meet a team with an empty slot.
        std::erase_if(me.units, [](const ObjectUnitInfo& unit) { return unit.teamSlot == 2; });
    }
}

}  // namespace
}  // namespace kavo::test
