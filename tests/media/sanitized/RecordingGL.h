#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The GL of the sanitized particle program: every GL function the device,
// its atlases, shaders and the engine's caches call is defined here and
// records its call instead of reaching a driver. Queries answer a plain
// start-up state; glDrawElements reads what a driver would read (every
// index, and for each index the enabled attribute arrays), so a range or
// pointer past the device's memory shows up under AddressSanitizer.
namespace recording_gl {

struct Call {
    std::string name;
    std::vector<int64_t> args;
};

std::vector<Call>& calls();
void reset();
// The calls of that name since the last reset.
std::vector<Call> named(const std::string& name);
// Indices and vertex attribute bytes read by the recorded draws.
uint64_t indicesRead();
// The highest index a recorded draw read; -1 when none was.
int64_t highestIndex();

} // namespace recording_gl
