#pragma once

#include <cstdint>

namespace gameswf {

// The one random source of the SWF engine: a lag-8 complementary
// multiply-with-carry generator. Its state is process-wide: every player's
// construction and every Math.random draw advance the same sequence.
class random_generator {
public:
    static constexpr int state_size = 8;

    // The next output (also the new state word).
    static uint32_t next();
    // Back to the start state (tests only).
    static void reset();

    static uint32_t state_word(int index);
    static uint32_t carry();
    static int index();
};

} // namespace gameswf
