// Whole battles that play themselves: none may stall, and the sample maps must suit the teams that reach them.
#include "battle/board/AutoBattle.h"

#include "battle/BattleFixture.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {
namespace {

enum class Team { Newcomer, Veteran };

struct Outing {
    Team team;
    std::uint32_t mapId;
};

class AutoBattleTest : public BattleFixture, public testing::WithParamInterface<std::tuple<Outing, int>> {
protected:
    void configure(desktop::Options& options) override {
        BattleFixture::configure(options);
        options.seed = std::get<Outing>(GetParam()).mapId * std::get<int>(GetParam());
    }

    void becomeNewcomer() {
        editAccount([](server::Account& account) {
            account = server::newAccount(g_tables);
            server::equipNewcomer(account, g_tables, 20014);
        });
    }
};

TEST_P(AutoBattleTest, Wins) {
    const auto [team, mapId] = std::get<Outing>(GetParam());
    if (team == Team::Newcomer) becomeNewcomer();
    enterBattle(mapId);
    waitForMove();
    tap(node(part<AutoBattle>().button()));

    // No walk, fight step or talk lasts as long as the wait's patience.
    for (int turn = 0; turn < 300 && !isOver(); ++turn) {
        const CardStep before = state().m_nCardStep;
        waitUntil([&] { return state().m_nCardStep != before || isOver(); });
    }
    EXPECT_TRUE(state().m_bResultSent) << "life " << state().life.hp << ", column " << state().m_nPartyCol;
    EXPECT_EQ(sent(msg::BattleResult).size(), 1u);
}

constexpr Outing kOutings[]{
    {Team::Newcomer, 1003},    {Team::Newcomer, 1015},  // the first chapter's lord, who talks
    {Team::Veteran, 7035},                              // a shield of two layers
    {Team::Veteran, 13035},                             // the end of the story
    {Team::Veteran, 9001001},                           // the tower
    {Team::Veteran, 10001008},                          // the last elite a veteran has opened
};

INSTANTIATE_TEST_SUITE_P(SampleMaps, AutoBattleTest,
                         testing::Combine(testing::ValuesIn(kOutings), testing::Range(1, 4)), [](const auto& info) {
                             return "Map" + std::to_string(std::get<Outing>(info.param).mapId) + "Seed" +
                                    std::to_string(std::get<int>(info.param));
                         });

}  // namespace
}  // namespace kavo::test
