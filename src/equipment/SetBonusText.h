// The lines that tell what an equipment set (taozhuang) gives a hero who wears two, three or four of its pieces.
#pragma once

#include <string>

namespace kavo {

struct WeaponTier;

// The whole line, and only its list of bonuses. Both are empty for any other number of pieces.
std::string getTaozhuangContent(const WeaponTier& set, unsigned pieces);
std::string getTaozhuangEffect(const WeaponTier& set, unsigned pieces);

}  // namespace kavo
