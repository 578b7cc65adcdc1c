// Chooses up to six materials from the player's roster. The target, those in `g_vecSeluid`, the members of any team
// and the partners are never among them.
#pragma once

#include <cstdint>
#include <vector>

namespace kavo {

// Experience cards first, then the C and B war souls of the highest level.
std::vector<std::uint32_t> AutoSelectLv(std::uint32_t target);

// Evolution cards first, then war souls of the target's own kind.
std::vector<std::uint32_t> AutoSelectByQuality(std::uint32_t target);

// Puts the extras (jingyan: experience cards) in front of the picks, each `uid` once and six at most.
void InsertJingyanSoul(std::vector<std::uint32_t>& picks, std::vector<std::uint32_t> extras);

}  // namespace kavo
