// The one random source: the `lrand48` sequence. Main thread only.
#pragma once

#include <cstdint>

namespace kavo::rng {

// Starts the sequence anew, as `srand48` does. After `pin` it changes nothing.
void seed(std::int32_t value);

// Seeds the sequence and keeps the game from reseeding it, so that a run can be repeated.
void pin(std::int32_t value);

// The next value, from 0 to 2^31 - 1.
std::int32_t next();

// `next() % count`, or 0 when there is nothing to choose from.
int below(int count);

// From 0 up to, but not including, 1.
float unit();

}  // namespace kavo::rng
