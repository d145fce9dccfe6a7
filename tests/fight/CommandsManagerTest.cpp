#include "fight/CommandsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace commands_manager_test {

struct Logged : BaseCmd {
    Logged(std::string n, std::vector<std::string>* l, float timeout) : BaseCmd(timeout), name(std::move(n)), log(l)
    {
    }
    void update(float dt) override
    {
        log->push_back(name);
        BaseCmd::update(dt);
    }
    std::string name;
    std::vector<std::string>* log;
};

TEST(CommandsManager, UpdatesInOrderAndDropsCompletedCommandsFromEveryQueue)
{
    CommandsManager manager;
    std::vector<std::string> log;
    auto quick = std::make_shared<Logged>("quick", &log, 0.1f);
    auto slow = std::make_shared<Logged>("slow", &log, 1.0f);
    auto asked = std::make_shared<Logged>("asked", &log, 0.0f);
    auto idle = std::make_shared<Logged>("idle", &log, 0.05f); // never started
    for (const auto& c : {quick, slow, asked, idle})
        manager.registerCommand(c);
    manager.registerCommand(quick); // once only
    for (const auto& c : {quick, slow, asked})
        c->start();
    manager.queue("a").push(quick);
    manager.queue("a").push(slow);
    manager.queue("b").push(quick);
    manager.queue("b").push(asked);
    asked->requestCompletion();

    manager.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"quick", "slow", "asked", "idle"}));
    EXPECT_EQ(manager.commands(), (std::vector<BaseCmdPtr>{slow, idle}));
    ASSERT_EQ(manager.queues().at("a").commands().size(), 1u);
    EXPECT_EQ(manager.queues().at("a").commands().front(), slow);
    EXPECT_TRUE(manager.queues().at("b").commands().empty());
    EXPECT_FALSE(idle->isCompleted());
    EXPECT_EQ(idle->elapsed(), 0.0f);

    manager.update(0.9f);
    EXPECT_TRUE(slow->isCompleted());
    EXPECT_EQ(manager.commands(), (std::vector<BaseCmdPtr>{idle}));
    EXPECT_EQ(manager.registeredCount(), 4u);

    manager.clear();
    EXPECT_TRUE(manager.commands().empty());
    EXPECT_TRUE(manager.queues().empty());
    EXPECT_EQ(manager.registeredCount(), 0u);
}

} // namespace commands_manager_test
