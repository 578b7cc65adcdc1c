// Measures frames and reports on them.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace kavo::test {

inline double milliseconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Prints how the samples are spread and returns their 99th percentile.
inline double report(const char* what, std::vector<double> samples) {
    std::ranges::sort(samples);
    const double p99 = samples.at(samples.size() * 99 / 100);
    std::printf("%-18s median %7.3f   99%% %7.3f   worst %7.3f   (%zu frames)\n", what, samples[samples.size() / 2],
                p99, samples.back(), samples.size());
    return p99;
}

inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// A figure that happens once, such as an opening or the launch, is taken this many times, and its median is held
// against the budget, so that one run that other work on the machine happened to slow down fails nothing.
inline constexpr int kRuns = 5;

// Prints how the runs are spread, and `more` after them, and returns their median.
inline double reportRuns(const char* what, std::vector<double> runs, const std::string& more = {}) {
    std::ranges::sort(runs);
    const double middle = runs.at(runs.size() / 2);
    std::printf("%-18s median %7.3f   fastest %7.3f   slowest %7.3f   (%zu runs)%s\n", what, middle, runs.front(),
                runs.back(), runs.size(), more.c_str());
    return middle;
}

// Prints how many times the median whole frame took the median bare drawing of the same triangles, and returns that.
inline double reportAgainstBareGl(const std::vector<double>& frames, const std::vector<double>& bare) {
    const double times = median(frames) / median(bare);
    std::printf("%-18s median %7.3f   against %7.3f with bare GL: %.2f times\n", "whole frame, ms", median(frames),
                median(bare), times);
    return times;
}

// The most that the process ever held, with the driver and the practice server.
inline long peakMemoryMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const long mib = usage.ru_maxrss / 1024;
    std::printf("%-18s %ld MiB\n", "peak memory", mib);
    return mib;
}

inline constexpr double kLogicBudgetMs = 1;
inline constexpr double kFrameBudgetMs = 16;
inline constexpr double kBareGlBudgetTimes = 1.5;
inline constexpr double kOpeningBudgetMs = 33;
inline constexpr long kMemoryBudgetMiB = 300;

}  // namespace kavo::test
