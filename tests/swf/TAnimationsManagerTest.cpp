#include "swf/TAnimationsManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace tanimations_manager_test {

TEST(TAnimationsManager, UnusedDefinitionsGoAndParsedJobsArePreparedOnce)
{
    TAnimationsManager manager;
    int prepared = 0;
    auto held = std::make_shared<TAnimationsManager::Definition>();
    auto parsed = std::make_shared<TAnimationsManager::Definition>();
    auto waiting = std::make_shared<TAnimationsManager::Definition>();
    for (auto* d : {held.get(), parsed.get(), waiting.get()})
        d->prepare = [&] { ++prepared; };
    manager.definitions["held"] = held;
    manager.definitions["parsed"] = parsed;
    manager.definitions["unused"] = std::make_shared<TAnimationsManager::Definition>();
    manager.jobs.push_back({true, true, parsed});
    manager.jobs.push_back({true, true, waiting});
    manager.jobs.push_back({false, true, held});
    parsed->parsed = true;

    manager.update();
    EXPECT_EQ(manager.definitions.count("unused"), 0u);
    EXPECT_EQ(manager.definitions.count("held"), 1u);
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(parsed->prepared);
    ASSERT_EQ(manager.jobs.size(), 1u);
    EXPECT_EQ(manager.jobs[0].definition, waiting);

    waiting->parsed = true;
    manager.update();
    manager.update();
    EXPECT_EQ(prepared, 2);
    EXPECT_TRUE(manager.jobs.empty());
    // Nothing but the cache holds "parsed" now.
    parsed.reset();
    manager.update();
    EXPECT_EQ(manager.definitions.count("parsed"), 0u);

    manager.clear();
    EXPECT_TRUE(manager.definitions.empty());
}

} // namespace tanimations_manager_test
