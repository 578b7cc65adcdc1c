// Counts what the player does towards the daily tasks.
#pragma once

#include <cstdint>

#include "shop/daily/TaskId.h"

namespace kavo::server {

struct Context;

using Task = TaskId;

void countTask(Context& context, Task task, std::uint32_t times = 1);
std::uint32_t taskProgress(Context& context, Task task);

}  // namespace kavo::server
