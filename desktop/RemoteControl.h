// Plays the game by text commands: one line in, one line of JSON out.
#pragma once

#include <string>
#include <string_view>

namespace kavo::desktop {

class Device;

// Carries out one command and gives its answer, without a line end.
std::string runCommand(Device& device, std::string_view line);

}  // namespace kavo::desktop
