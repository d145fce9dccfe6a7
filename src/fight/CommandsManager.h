#pragma once

#include "fight/BaseCmd.h"
#include "fight/CommandsQueue.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The fight's running commands and their named queues. The frame step
// advances every registered command and drops the completed ones from the
// list and from every queue.
class CommandsManager {
public:
    // The process-wide manager, created on first use (at launch).
    static CommandsManager& instance();

    // Registers a command (once); it is advanced from the next update on.
    void registerCommand(const BaseCmdPtr& command);
    // The queue of that name, created when absent.
    CommandsQueue& queue(const std::string& name);
    // Advances every registered command in registration order; a command
    // completed by that leaves the list and every queue.
    void update(float dt);
    // Removes every command from every queue and empties commands, queues
    // and counters.
    void clear();

    const std::vector<BaseCmdPtr>& commands() const { return commands_; }
    const std::map<std::string, CommandsQueue>& queues() const { return queues_; }
    // Commands registered since the last clear.
    uint64_t registeredCount() const { return registered_; }

private:
    std::vector<BaseCmdPtr> commands_;
    std::map<std::string, CommandsQueue> queues_;
    uint64_t registered_ = 0;
};
