// An account as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include "server/player/Account.h"

namespace kavo::server {

// Writes and reads the account under matching keys; loading throws if the key is absent, as at()
// does.
inline void saveTo(nlohmann::json& json, const Account& account) {
    json["openingStep"] = account.openingStep;
}

inline void loadFrom(const nlohmann::json& json, Account& account) {
    json.at("openingStep").get_to(account.openingStep);
}

}  // namespace kavo::server
