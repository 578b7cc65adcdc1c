#include <gtest/gtest.h>

#include "battle/story/SpeechLines.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {
namespace {

std::string spoken(SpeechKind kind, std::uint32_t id) {
    const SpeechLines lines = getSpeakContent(kind, id);
    return lines.first + ' ' + lines.second;
}

}  // namespace

TEST(SpeechLines, OwnLinesComeBeforeTheDefaultsWhichAreTakenInTurn) {
    g_tables.mapSpeeches = {{7, {"map", "start"}}};
    g_tables.monsterSpeeches = {{8, {"who", "goes", "last", "words"}}, {9, {"mute"}}};
    g_tables.defaultSpeeches.clear();
    for (std::uint32_t id = 1; id <= 12; ++id)
        g_tables.defaultSpeeches.push_back({id, {"default", std::to_string(id)}});

    EXPECT_EQ(spoken(SpeechKind::BattleBegins, 7), "map start");
    EXPECT_EQ(spoken(SpeechKind::BossNear, 8), "who goes");
    EXPECT_EQ(spoken(SpeechKind::BossDies, 8), "last words");
    // The default with id 0 is missing: the kind says nothing, and its turn stays where it is.
    for (const char* expected : {" ", " "}) {
        EXPECT_EQ(spoken(SpeechKind::BattleBegins, 8), expected);
    }
    // A record that lacks the lines says nothing, and takes no default's turn.
    EXPECT_EQ(spoken(SpeechKind::EnemyMet, 9), "mute ");
    EXPECT_EQ(spoken(SpeechKind::EnemyDies, 9), " ");
    for (const char* expected : {"default 2", "default 8", "default 2"}) {
        EXPECT_EQ(spoken(SpeechKind::EnemyDies, 7), expected);
    }
    // Once the missing default is there, the kind takes up its turns where it stopped.
    g_tables.defaultSpeeches.push_back({0, {"default", "0"}});
    for (const char* expected : {"default 0", "default 6", "default 12", "default 0"}) {
        EXPECT_EQ(spoken(SpeechKind::BattleBegins, 8), expected);
    }
}

}  // namespace kavo::test
