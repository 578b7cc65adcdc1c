// What the server has said of the daily sign-in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kavo {

// The player has signed in today.
inline bool g_bCheckToday = false;
// The rows of `msg::SignInTable`. The calendar shows `g_everydaysigninfo` instead.
inline std::vector<std::array<std::uint32_t, 8>> g_vecSign;

}  // namespace kavo
