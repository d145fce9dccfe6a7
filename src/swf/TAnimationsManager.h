#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The SWF environment: the cache of loaded movie definitions and the jobs
// waiting for a definition's movie to be parsed (on its loader thread) and
// then prepared (bitmaps uploaded) on the main thread.
class TAnimationsManager {
public:
    struct Definition {
        // Set by the loader thread when the movie is parsed.
        std::atomic<bool> parsed{false};
        bool prepared = false;
        // How the movie is prepared on the main thread (its bitmaps uploaded).
        std::function<void()> prepare;
    };
    using DefinitionPtr = std::shared_ptr<Definition>;
    struct Job {
        bool pending = true;
        bool prepareNeeded = true;
        DefinitionPtr definition;
    };

    // The process-wide environment, created on first use; release() drops it.
    static const std::shared_ptr<TAnimationsManager>& instance();
    static void release();

    // The frame step's part: drops every cached definition that nothing but
    // the cache holds, prepares each pending job's parsed movie once and
    // drops the jobs that are no longer pending.
    void update();
    // Empties the movie table and the list of players.
    void clear();

    std::map<std::string, DefinitionPtr> definitions;
    std::vector<Job> jobs;
    std::vector<std::shared_ptr<void>> players;
};
