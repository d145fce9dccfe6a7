#pragma once

#include <cstddef>
#include <functional>

namespace Modules {
namespace Login {

// The process-wide queue of calls that the login screen runs on its next
// frame. Any thread may append; the main thread runs or discards. The queue
// holds at most MaxPendingCalls: a call beyond that is refused (false).
constexpr size_t MaxPendingCalls = 4096;
bool queuePendingCall(std::function<void()> call);
// Runs the queued calls in order and empties the queue; calls queued while
// they run wait for the next frame. Empty functions are skipped.
void runPendingCalls();
// Empties the queue without running the calls (session reset, program end).
void discardPendingCalls();

} // namespace Login
} // namespace Modules
