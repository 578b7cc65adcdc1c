/*
 * Stamina grows only when somebody asks: no timer runs, and regainStamina credits the whole points
 * due since staminaCountedAt. That field is 0 while no count is running, and the other functions
 * bring it up to date before they act.
 */
#include "server/player/Stamina.h"

#include <algorithm>

#include "server/Account.h"
#include "server/player/Money.h"

namespace kavo::server {

bool regainStamina(Account& account, std::int64_t now) {
    if (account.stamina >= kFullStamina) {
        account.staminaCountedAt = 0;
        return false;
    }
    // Starts a count, or restarts one that lies in the future because the clock was set back.
    if (account.staminaCountedAt == 0 || account.staminaCountedAt > now) account.staminaCountedAt = now;

    const std::int64_t missing = kFullStamina - account.stamina;
    const std::int64_t grown = std::min((now - account.staminaCountedAt) / kSecondsPerStamina, missing);
    account.stamina += static_cast<std::uint32_t>(grown);
    // Moves on by whole points only, so the remainder is kept: 800 seconds give 2 points and leave
    // 80 towards the next.
    account.staminaCountedAt = grown == missing ? 0 : account.staminaCountedAt + grown * kSecondsPerStamina;
    return grown > 0;
}

bool spendStamina(Account& account, std::uint32_t amount, std::int64_t now) {
    regainStamina(account, now);
    if (!pay(account.stamina, amount)) return false;
    regainStamina(account, now);  // Starts the count if stamina was full.
    return true;
}

void grantStamina(Account& account, std::uint64_t amount, std::int64_t now) {
    // Growth is credited before the gift, since stamina at or above full drops the running count.
    regainStamina(account, now);
    earn(account.stamina, amount);
}

std::uint32_t secondsToNextStamina(Account& account, std::int64_t now) {
    regainStamina(account, now);
    if (account.stamina >= kFullStamina) return 0;
    return static_cast<std::uint32_t>(account.staminaCountedAt + kSecondsPerStamina - now);
}

}  // namespace kavo::server
