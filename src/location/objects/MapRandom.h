#pragma once

#include <cstdint>

// The one random source of the map objects (walking, respawn delays): the
// values of the C library's rand(), 0 to 2^31 - 1, from a generator that
// tests can seed. Main thread only.
namespace MapRandom {
int32_t next();
void seed(uint32_t value);
} // namespace MapRandom
