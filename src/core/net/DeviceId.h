// What the device calls itself when it registers an account.
#pragma once

#include <string>

namespace kavo {

// "wlan0_AA:BB:CC:DD:EE:FF", else the same for "eth0", else "android".
std::string getMobileId();

}  // namespace kavo
