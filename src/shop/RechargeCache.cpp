/*
 * Keeps accounts as lines of a small text file, which is read whole, changed in memory and written
 * back whole. A count of the requests sent, held only in memory, sets the pause before the next
 * check; saving a payment sets it back to 0.
 */
#include "shop/RechargeCache.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "core/data/CGameInfo.h"
#include "core/platform/ShellValues.h"
#include "core/platform/WorkAbsolutePath.h"
#include "files/Files.h"

namespace kavo {
namespace {

using Lines = std::vector<std::string>;

constexpr int kMaxRequests = 10;
// Tens of thousands of accounts; a larger file is not one that this client wrote.
constexpr std::size_t kMaxCacheSize = 1 << 20;

// Atomic because a payment can be saved on one thread while another reads or raises the count.
std::atomic<int> g_requestsSent = 0;
// Held from the reading of a file to its rewriting.
std::mutex g_rewriteMutex;

// A missing file has no lines; one that cannot be read gives nothing.
std::optional<Lines> readLines(const std::string& path) {
    if (!files::exists(path)) return Lines();
    const auto bytes = files::read(path, kMaxCacheSize);
    if (!bytes) return std::nullopt;
    Lines lines;
    for (std::string_view rest = *bytes; !rest.empty();) {
        // The length includes the line feed. For "ab\ncd" it is 3 at first; then no line feed is
        // found, and the smaller value, 1, plus 1 takes the remaining 2 characters.
        const std::size_t length = std::min(rest.find('\n'), rest.size() - 1) + 1;
        lines.emplace_back(remove_n(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    return lines;
}

void writeLines(const std::string& path, const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    files::replace(path, bytes);
}

bool contains(const Lines& lines, std::string_view text) {
    return std::ranges::find(lines, text) != lines.end();
}

}  // namespace

std::string rechargeCachePath() {
    return WorkAbsolutePath::g_DownLoadPath + g_channelMoneyCacheFileName;
}

void MoneyRechargeSaveFile(const std::string& fileName) {
    g_requestsSent = 0;
    writeContentToFile(WorkAbsolutePath::g_DownLoadPath + fileName, g_pGameInfo->account);
}

float MoneyRechargeGetSpaceTime() {
    // The pause is 10 seconds before the first request, 20 after it and 30 after the second to
    // ninth; from the tenth on it is about 115 days.
    if (g_requestsSent == 0) return 10;
    if (g_requestsSent == 1) return 20;
    return g_requestsSent < kMaxRequests ? 30 : 10'000'000;
}

void MoneyRechargeAddCntSendCnt() {
    ++g_requestsSent;
}

void writeContentToFile(const std::string& path, std::string_view text) {
    const std::lock_guard lock(g_rewriteMutex);
    auto lines = readLines(path);
    // An account already on file is not added again, so several payments share one line.
    if (!lines || contains(*lines, text)) return;
    lines->emplace_back(text);
    writeLines(path, *lines);
}

bool checkContentFromFile(const std::string& path, std::string_view text) {
    const auto lines = readLines(path);
    return lines && contains(*lines, text);
}

void removeContentFromFile(const std::string& path, std::string_view text) {
    const std::lock_guard lock(g_rewriteMutex);
    auto lines = readLines(path);
    // Removes every line equal to the text, and rewrites the file only if there was one.
    if (lines && std::erase(*lines, text) > 0) writeLines(path, *lines);
}

std::string_view remove_n(std::string_view line) {
    // Takes off one line end at most: "a\r\n" and "a\n" both give "a", while a carriage return
    // without a line feed stays.
    if (line.ends_with('\n')) line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    return line;
}

}  // namespace kavo
