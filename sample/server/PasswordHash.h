// A salted, stretched hash of a password, as text: "salt:digest" in hexadecimal.
#pragma once

#include <string>
#include <string_view>

namespace kavo::server {

std::string hashPassword(std::string_view password);
bool matchesHash(std::string_view password, std::string_view hash);

}  // namespace kavo::server
