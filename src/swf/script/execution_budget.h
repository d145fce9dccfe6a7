#pragma once

#include "swf/script/script_limits.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace gameswf {

class player;

// The work budget of the script code running on this thread. Every script
// engine charges it: the interpreters one unit per instruction, native loops
// one unit per element, every call (script, native or re-entrant) one level
// of depth. When a limit is reached the running work is stopped: every later
// charge and call is refused until the outermost run ends, so the running
// action list or function ends as at the end of its buffer and the frame
// goes on. Each limit reached logs one line per movie.
//
// A run is opened by the host around a root advance and around each host
// call into a movie; the outermost run starts a fresh budget with the
// player's limits. A call made outside any run starts a fresh budget with
// the default limits when it is the outermost one.
class execution_budget {
public:
    // The budget of the calling thread (all script work runs on the main
    // thread; loader threads never charge it).
    static execution_budget& current();

    // Where the log lines go; standard error when none is set.
    using log_sink = std::function<void(const std::string& line)>;
    static void set_log_sink(log_sink sink);

    class run {
    public:
        run(const script_limits& limits, const std::string& movie);
        // With the limits of the player's settings.
        run(player* p, const std::string& movie);
        ~run();
        run(const run&) = delete;
        run& operator=(const run&) = delete;
    };

    // One level of call depth for the scope of the guard; `entered` is
    // false when the call must not be made (the depth limit was reached or
    // the run is stopped), and the caller leaves its result undefined.
    class call {
    public:
        call();
        ~call();
        call(const call&) = delete;
        call& operator=(const call&) = delete;
        bool entered() const { return m_entered; }

    private:
        bool m_entered;
        bool m_outermost;
    };

    const script_limits& limits() const { return m_limits; }
    const std::string& movie() const { return m_movie; }
    int32_t depth() const { return m_depth; }
    int64_t used() const { return m_used; }

    // Charges units of work; false once the work units are spent or the run
    // is stopped, and the caller ends its loop.
    bool charge(int64_t units = 1);
    bool stopped() const { return m_stopped; }
    // Ends the running work because of the limit (logged once per movie).
    void stop(script_limit limit);

    // Size tests of single results. A refused string, table entry or tracked
    // object gives undefined and the work goes on; a full operand stack
    // stops the work.
    bool fits_string(int64_t bytes);
    bool fits_entries(int64_t count);
    bool fits_tracked(int64_t count);
    bool fits_stack(int64_t height);

private:
    void begin(const script_limits& limits, const std::string& movie);
    void report(script_limit limit);

    script_limits m_limits;
    std::string m_movie;
    int64_t m_used = 0;
    int32_t m_depth = 0;
    int32_t m_runs = 0;
    bool m_stopped = false;
    // (movie, limit) pairs already logged; bounded so a stream of movies
    // cannot grow it without end.
    std::set<std::pair<std::string, int32_t>> m_logged;
};

}  // namespace gameswf
