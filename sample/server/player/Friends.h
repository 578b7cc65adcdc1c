// The player's friends, who are all made up, and the stamina that passes between them.
#pragma once

#include <map>
#include <set>
#include <string>

#include "server/Archive.h"
#include "server/DailyCount.h"

namespace kavo::server {

struct Friendship {
    DailyCount giftsGiven;
    DailyCount giftsTaken;
};

// A feature state of the account.
struct Friends {
    static constexpr const char* kName = "friends";

    std::map<std::string, Friendship> byName{{"Garrick", {}}, {"Isolde", {}}, {"Mirabel", {}}};
    std::set<std::string> requests{"Tobias", "Wren"};
    DailyCount takes;
};

inline void describe(Archive& archive, Friendship& friendship) {
    archive("given", friendship.giftsGiven)("taken", friendship.giftsTaken);
}

inline void describe(Archive& archive, Friends& friends) {
    archive("friends", friends.byName)("requests", friends.requests)("takes", friends.takes);
}

}  // namespace kavo::server
