// The key-value settings store: a file in the writable folder, replaced whole at every change. Main thread only.
#pragma once

#include <string>

namespace kavo::settings {

std::string getString(const std::string& key, const std::string& fallback = {});
int getInt(const std::string& key, int fallback = 0);
bool getBool(const std::string& key, bool fallback = false);

// A text must not hold a NUL.
void setString(const std::string& key, const std::string& value);
void setInt(const std::string& key, int value);
void setBool(const std::string& key, bool value);

}  // namespace kavo::settings
