// What maps and monsters say during a battle.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

enum class SpeechKind : std::uint32_t { BattleBegins, EnemyMet, EnemyDies, BossNear, BossDies, Discovery };

struct SpeechLines {
    std::string first;
    std::string second;
};

// The lines of the map (for BattleBegins) or monster with that id. Without any of its own, it gets the kind's next
// default lines; failing those, empty ones.
SpeechLines getSpeakContent(SpeechKind kind, std::uint32_t id);

}  // namespace kavo
