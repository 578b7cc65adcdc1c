// Leads from a daily task to the screen where it is done.
#pragma once

#include <cstdint>

namespace kavo {

// `openActivity` is the type of today's activity dungeon. An unknown task leads nowhere.
void goToTask(std::uint32_t taskId, std::int32_t openActivity);

}  // namespace kavo
