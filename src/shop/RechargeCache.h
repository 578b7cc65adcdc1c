// The recharge cache: a file with one line for each account whose payment the server has not yet confirmed, and the
// rhythm in which the server is asked about it. Safe to call from any thread: the shell reports a payment while the
// game stands still in the background, and it must be on file at once.
#pragma once

#include <string>
#include <string_view>

namespace kavo {

// Where the current store channel keeps its cache.
std::string rechargeCachePath();

// Notes a payment of the current account in the download folder's file of that name, and restarts the rhythm.
void MoneyRechargeSaveFile(const std::string& fileName);

// Seconds between two checks. They grow with every request, and after the tenth the checks as good as stop.
float MoneyRechargeGetSpaceTime();
void MoneyRechargeAddCntSendCnt();

// These compare whole lines. A file that exists but cannot be read is left as it is.
void writeContentToFile(const std::string& path, std::string_view text);
bool checkContentFromFile(const std::string& path, std::string_view text);
void removeContentFromFile(const std::string& path, std::string_view text);

// The line without its line end.
std::string_view remove_n(std::string_view line);

}  // namespace kavo
