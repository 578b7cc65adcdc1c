// Protects the saved password with AES-256-GCM. The key is drawn at random for each installation and kept in the app's
// own folder, in a file that only its owner can read.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

// Hexadecimal text. Empty when no key can be kept, so that the password is then not saved at all.
std::string protectPassword(std::string_view password);

// Empty when the text was changed, or was made by another installation.
std::string revealPassword(const std::string& protectedText);

}  // namespace kavo
