// What an account starts with.
#pragma once

#include "core/data/tables/GameTables.h"
#include "server/player/Account.h"

namespace kavo::server {

inline Account newAccount(const GameTables&) {
    return {};
}

inline Account veteranAccount(const GameTables&) {
    return {.openingStep = 2};
}

}  // namespace kavo::server
