// The lines that tell what an equipment set (taozhuang) gives a hero who wears two, three or four of its pieces.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct WeaponTier;

// The whole line, and only its list of bonuses. Both are empty for any other number of pieces.
std::string getTaozhuangContent(const WeaponTier& set, unsigned pieces);
std::string getTaozhuangEffect(const WeaponTier& set, unsigned pieces);
// One bonus value in decimal. The table's words are unsigned, whatever the type that holds them.
std::string setBonusFigure(std::int32_t word);

}  // namespace kavo
