#pragma once

#include "support/TestSupport.h"

#include "core/EventListener.h"
#include "core/Model.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace loader_test {

// Runs the body in a child process with a writable folder of its own, so the
// process-wide resource manager, file cache, World and network thread start
// fresh for every test whatever ran before.
inline void runIsolated(const std::function<void()>& body)
{
    // A process started anew rather than a fork: a fork would inherit the
    // singletons that earlier tests of the program made, without the worker
    // threads they own, and wait on those for ever.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            int code = 1;
            {
                testsupport::TempDir writable;
                ::setenv("XDG_CACHE_HOME", writable.path().c_str(), 1);
                // The child's failures are written to standard error, which
                // the parent shows with its own failure ("Actual msg").
                ::testing::TestPartResultArray results;
                {
                    ::testing::ScopedFakeTestPartResultReporter reporter(
                        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
                    body();
                }
                code = 0;
                for (int i = 0; i < results.size(); ++i) {
                    const ::testing::TestPartResult& r = results.GetTestPartResult(i);
                    if (!r.failed())
                        continue;
                    code = 1;
                    std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?", r.line_number(),
                                 r.message());
                }
            }
            std::fflush(stdout);
            std::fflush(stderr);
            ::_exit(code);
        },
        ::testing::ExitedWithCode(0), "")
        << "isolated test body failed or crashed";
}

// Collects the events of the given codes that Model delivers.
struct EventLog : EventListener {
    std::vector<std::pair<Evt, EventParams>> events;
    explicit EventLog(std::initializer_list<Evt> codes)
    {
        for (Evt c : codes)
            Model::instance()->addListener(c, this);
    }
    void onEvent(Evt code, EventDispatcher*, const EventParams& params) override
    {
        events.emplace_back(code, params);
    }
    size_t count(Evt code) const
    {
        size_t n = 0;
        for (const auto& e : events)
            n += e.first == code;
        return n;
    }
};

} // namespace loader_test
