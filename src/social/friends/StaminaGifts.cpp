/*
 * Keeps the list of gifts still to be taken and works out the time each has left. Using up a gift
 * changes both this list and the player's data, so that the two agree.
 */
#include "social/friends/StaminaGifts.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"

namespace kavo {
namespace {

bool lessmark(const friendcell& a, const friendcell& b) {
    return a.giftSeconds < b.giftSeconds;
}

}  // namespace

void StaminaGifts::collectFrom(const std::vector<friendcell>& friends) {
    m_givers = friends;
    std::erase_if(m_givers, [](const friendcell& player) { return player.giftSeconds == 0; });
    // Gifts with equal times keep the order of the friend list.
    std::ranges::stable_sort(m_givers, lessmark);
}

bool StaminaGifts::remove(std::string_view name) {
    return std::erase_if(m_givers, [name](const friendcell& giver) { return giver.name == name; }) > 0;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the name may be that of the giver removed here
void StaminaGifts::useUp(std::string name, CMyInfo& player) {
    if (!remove(name)) return;
    // The count never drops below zero here.
    if (player.pendingStaminaGifts > 0) --player.pendingStaminaGifts;
    // Or deleting this friend would lower the count a second time.
    if (friendcell* giver = findRow(player.friends, &friendcell::name, name)) giver->giftSeconds = 0;
}

bool StaminaGifts::expireOne(std::int64_t now, CMyInfo& player) {
    const auto* giver = findRow(m_givers, [now](const friendcell& each) { return giftSecondsLeft(each, now) == 0; });
    if (!giver) return false;
    useUp(giver->name, player);
    return true;
}

std::uint32_t giftSecondsLeft(const friendcell& giver, std::int64_t now) {
    // With 600 seconds received at 1000, 350 are left at 1250 and none from 1600 on. A clock set
    // back before 1000 still gives 600, not more.
    const std::int64_t elapsed = std::clamp<std::int64_t>(now - giver.receivedAt, 0, giver.giftSeconds);
    return giver.giftSeconds - static_cast<std::uint32_t>(elapsed);
}

}  // namespace kavo
