// Tells the player why the server has refused a request about a training room.
#pragma once

#include <cstdint>

#include "core/net/MessageId.h"

namespace kavo {

void showTrainingRefusal(MessageId request, std::uint8_t result);

}  // namespace kavo
