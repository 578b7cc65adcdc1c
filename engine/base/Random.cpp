#include "base/Random.h"

#include <stdlib.h>

namespace kavo::rng {
namespace {

// A private state: other libraries in the process that call `lrand48` must not disturb the sequence.
unsigned short g_state[3] = {0x330E, 0xABCD, 0x1234};
bool g_pinned = false;

}  // namespace

void seed(std::int32_t value) {
    if (g_pinned) return;
    const auto bits = static_cast<std::uint32_t>(value);
    g_state[0] = 0x330E;
    g_state[1] = static_cast<unsigned short>(bits);
    g_state[2] = static_cast<unsigned short>(bits >> 16);
}

void pin(std::int32_t value) {
    g_pinned = false;
    seed(value);
    g_pinned = true;
}

std::int32_t next() {
    return static_cast<std::int32_t>(nrand48(g_state));
}

int below(int count) {
    return count > 0 ? next() % count : 0;
}

float unit() {
    constexpr int kFloatBits = 24;
    return static_cast<float>(next() >> (31 - kFloatBits)) / (1 << kFloatBits);
}

}  // namespace kavo::rng
