#pragma once

#include <cstdint>

namespace gameswf {

// The bounds of the script work one player may do. Downloaded movies run
// their scripts on the main thread: a hostile or broken script must cost a
// bounded slice of a frame, never the frame loop. The defaults live here and
// nowhere else; a player keeps one copy as its settings.
struct script_limits {
    // Units of work per root advance and per host call into a movie (one per
    // interpreted instruction, one per element of a native loop).
    int64_t workUnits = 2000000;
    // Nested calls: script, native and re-entrant ones (getters, setters,
    // watch callbacks, sort comparators, conversions, clip handlers).
    int32_t callDepth = 256;
    // Values on one operand stack.
    int32_t operandStack = 65536;
    // Bytes of one string result.
    int64_t stringBytes = 16 * 1024 * 1024;
    // Entries of one array or member table.
    int32_t tableEntries = 1000000;
    // Objects one player tracks for collection.
    int32_t trackedObjects = 1000000;
};

// The limits, in the order of their log lines.
enum class script_limit : int32_t {
    work = 0,
    call_depth,
    operand_stack,
    string_bytes,
    table_entries,
    tracked_objects,
    count
};

}  // namespace gameswf
