// The rules' arithmetic. Attributes and percentages come from outside, so sums are taken in 64 bits and results are
// cut to a range in which two of them can still be added as ints.
#pragma once

#include <algorithm>
#include <cstdint>

namespace kavo {

using Amount = std::int64_t;

inline constexpr int kLargestAmount = 1'000'000'000;

constexpr int bounded(Amount amount) {
    return static_cast<int>(std::clamp<Amount>(amount, -kLargestAmount, kLargestAmount));
}

constexpr Amount times(Amount amount, Amount factor) {
    return bounded(Amount{bounded(amount)} * bounded(factor));
}

// Truncates towards zero.
constexpr Amount percentOf(Amount amount, Amount percent) {
    return bounded(Amount{bounded(amount)} * bounded(percent) / 100);
}

// In single precision, truncated towards zero.
constexpr int truncated(float value) {
    return value == value ? static_cast<int>(std::clamp<float>(value, -kLargestAmount, kLargestAmount)) : 0;
}

constexpr int scaled(Amount amount, float factor) {
    return truncated(static_cast<float>(amount) * factor);
}

}  // namespace kavo
