// The lines of the battle's speech bubble.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace kavo {

// The moments at which a bubble is shown. The values are the speech kinds, which also key the default lines.
enum class SpeechKind { BattleStart, MonsterMet, MonsterBeaten, BossMet, BossBeaten, RoadFight };

using SpeechLines = std::pair<std::string, std::string>;

// The lines of the map (at the battle's start) or of the monster with that id; else the kind's default lines, taken in
// turn. With neither, `lines` stays as it is.
void getSpeakContent(SpeechLines& lines, SpeechKind kind, std::uint32_t id);

}  // namespace kavo
