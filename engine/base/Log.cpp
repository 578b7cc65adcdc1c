/*
 * Hands each line to the sink, or to standard error without one, under a single mutex.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>

namespace kavo {
namespace {

std::mutex g_mutex;
std::function<void(std::string_view)> g_sink;

}  // namespace

void writeLogLine(std::string_view line) {
    // Held while the sink runs, so a sink must not log.
    const std::lock_guard lock(g_mutex);
    if (g_sink) {
        g_sink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void setLogSink(std::function<void(std::string_view)> sink) {
    const std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

}  // namespace kavo
