// The friends' stamina gifts that can still be taken. Each runs out after a time.
#pragma once

#include <string_view>
#include <vector>

#include "social/friendcell.h"

namespace kavo {

class CMyInfo;

class StaminaGifts {
public:
    // The gift that runs out soonest comes first.
    void collectFrom(const std::vector<friendcell>& friends);
    const std::vector<friendcell>& givers() const { return m_givers; }

    // False when the list has no gift of that friend.
    bool remove(std::string_view name);
    // For a gift that was taken or has run out: also takes it out of the player's data.
    void useUp(std::string name, CMyInfo& player);
    // Uses up the first gift that has run out; false when there is none.
    bool expireOne(std::int64_t now, CMyInfo& player);

private:
    std::vector<friendcell> m_givers;
};

std::uint32_t giftSecondsLeft(const friendcell& giver, std::int64_t now);

}  // namespace kavo
