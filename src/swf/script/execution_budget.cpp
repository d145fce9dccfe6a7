#include "swf/script/execution_budget.h"

#include "swf/script/player_services.h"

#include <cstdio>

namespace gameswf {

namespace {

const size_t kBudgetLoggedPairsMax = 4096;
const size_t kBudgetMovieTextMax = 200;

execution_budget::log_sink& budgetLogSink() {
    static execution_budget::log_sink sink;
    return sink;
}

const char* budgetLimitName(script_limit limit) {
    switch (limit) {
    case script_limit::work: return "work units";
    case script_limit::call_depth: return "call depth";
    case script_limit::operand_stack: return "operand stack";
    case script_limit::string_bytes: return "string size";
    case script_limit::table_entries: return "table entries";
    case script_limit::tracked_objects: return "tracked objects";
    default: return "unknown";
    }
}

}  // namespace

execution_budget& execution_budget::current() {
    static thread_local execution_budget budget;
    return budget;
}

void execution_budget::set_log_sink(log_sink sink) {
    budgetLogSink() = std::move(sink);
}

void execution_budget::begin(const script_limits& limits, const std::string& movie) {
    m_limits = limits;
    m_movie = movie.size() > kBudgetMovieTextMax ? movie.substr(0, kBudgetMovieTextMax) : movie;
    m_used = 0;
    m_stopped = false;
}

execution_budget::run::run(const script_limits& limits, const std::string& movie) {
    execution_budget& b = current();
    if (b.m_runs == 0 && b.m_depth == 0) {
        b.begin(limits, movie);
    }
    b.m_runs++;
}

execution_budget::run::run(player* p, const std::string& movie) : run(player_script_limits(p), movie) {}

execution_budget::run::~run() {
    execution_budget& b = current();
    b.m_runs--;
    if (b.m_runs == 0 && b.m_depth == 0) {
        // The next advance or host call gets a fresh budget; work done
        // outside any run counts against the default limits.
        b.begin(script_limits(), std::string());
    }
}

execution_budget::call::call() : m_entered(false), m_outermost(false) {
    execution_budget& b = current();
    if (b.m_runs == 0 && b.m_depth == 0) {
        b.begin(script_limits(), std::string());
        m_outermost = true;
    }
    if (b.m_stopped) {
        return;
    }
    if (b.m_depth >= b.m_limits.callDepth) {
        b.stop(script_limit::call_depth);
        return;
    }
    b.m_depth++;
    m_entered = true;
}

execution_budget::call::~call() {
    execution_budget& b = current();
    if (m_entered) {
        b.m_depth--;
    }
    if (m_outermost && b.m_runs == 0 && b.m_depth == 0) {
        b.begin(script_limits(), std::string());
    }
}

bool execution_budget::charge(int64_t units) {
    if (m_stopped) {
        return false;
    }
    if (units > 0) {
        m_used += units;
    }
    if (m_used > m_limits.workUnits) {
        stop(script_limit::work);
        return false;
    }
    return true;
}

void execution_budget::stop(script_limit limit) {
    m_stopped = true;
    report(limit);
}

bool execution_budget::fits_string(int64_t bytes) {
    if (bytes <= m_limits.stringBytes) {
        return true;
    }
    report(script_limit::string_bytes);
    return false;
}

bool execution_budget::fits_entries(int64_t count) {
    if (count <= m_limits.tableEntries) {
        return true;
    }
    report(script_limit::table_entries);
    return false;
}

bool execution_budget::fits_tracked(int64_t count) {
    if (count <= m_limits.trackedObjects) {
        return true;
    }
    report(script_limit::tracked_objects);
    return false;
}

bool execution_budget::fits_stack(int64_t height) {
    if (height <= m_limits.operandStack) {
        return true;
    }
    stop(script_limit::operand_stack);
    return false;
}

void execution_budget::report(script_limit limit) {
    std::pair<std::string, int32_t> key(m_movie, int32_t(limit));
    if (m_logged.count(key) != 0 || m_logged.size() >= kBudgetLoggedPairsMax) {
        return;
    }
    m_logged.insert(key);
    std::string line = "SWF script: ";
    line += budgetLimitName(limit);
    line += " limit reached in movie \"";
    line += m_movie.empty() ? std::string("(none)") : m_movie;
    line += "\"; the running script was cut short";
    const log_sink& sink = budgetLogSink();
    if (sink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace gameswf
