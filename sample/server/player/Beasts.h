// The player's summon beasts. Nothing in the game grants one, so only a prepared account has any.
#pragma once

#include <vector>

#include "equipment/beasts/Summmon.h"
#include "server/Archive.h"

namespace kavo::server {

struct Context;

struct OwnedBeasts {
    static constexpr const char* kName = "beasts";
    std::uint8_t capacity = 3;  // of energy, which nothing spends
    std::vector<Summmon> list;  // their `level` is not set
};

void describe(Archive& archive, Summmon& beast);
void describe(Archive& archive, OwnedBeasts& beasts);

// The client never asks for them. Nothing is sent to a player who has none.
void pushBeasts(Context& context);

}  // namespace kavo::server
