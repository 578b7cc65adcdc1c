// The made-up players that fill friend lists, rankings and contests.
#pragma once

#include <string>

#include "server/Account.h"

namespace kavo::server {

// The player of that name, with a team, its equipment, rune stones and story progress. Any name will do, and always
// gives the same player.
Account strangerNamed(const std::string& name, const GameTables& tables);

}  // namespace kavo::server
