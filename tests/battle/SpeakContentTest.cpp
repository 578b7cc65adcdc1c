/*
 * Checks where speech lines come from: the record of the map or monster first, then the defaults
 * in turn, and with neither the caller's lines stay as they were.
 */
#include <gtest/gtest.h>

#include "battle/SpeakContent.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {
namespace {

// Starts with recognisable lines, so that a call which writes nothing yields "as before".
std::string spoken(SpeechKind kind, std::uint32_t id) {
    SpeechLines lines{"as", "before"};
    getSpeakContent(lines, kind, id);
    return lines.first + ' ' + lines.second;
}

}  // namespace

TEST(SpeakContent, OwnLinesComeBeforeTheDefaultsWhichAreTakenInTurn) {
    g_tables.mapSpeeches = {{7, {"map", "start"}}};
    g_tables.monsterSpeeches = {{8, {"who", "goes", "last", "words"}}};
    g_tables.defaultSpeeches.clear();
    for (std::uint32_t id = 1; id <= 12; ++id)
        g_tables.defaultSpeeches.push_back({id, {"default", std::to_string(id)}});

    EXPECT_EQ(spoken(SpeechKind::BattleStart, 7), "map start");
    EXPECT_EQ(spoken(SpeechKind::BossMet, 8), "who goes");
    EXPECT_EQ(spoken(SpeechKind::BossBeaten, 8), "last words");
    EXPECT_EQ(spoken(SpeechKind::BattleStart, 8), "as before");
    // No monster 7 has a record, so defaults are used. Turns advance by six ids: 2, then 8, and
    // since 14 is beyond the twelve rows, 2 again.
    for (const char* expected : {"default 2", "default 8", "default 2"}) {
        EXPECT_EQ(spoken(SpeechKind::MonsterBeaten, 7), expected);
    }
}

}  // namespace kavo::test
