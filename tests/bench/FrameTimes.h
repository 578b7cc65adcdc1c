// Measures frames and reports on them.
#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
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

}  // namespace kavo::test
