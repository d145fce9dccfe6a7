#pragma once

#include "fight/BaseCmd.h"

#include <deque>

// A named line of fight commands run one after another.
class CommandsQueue {
public:
    void push(const BaseCmdPtr& command);
    // Takes the command out of the queue wherever it stands.
    void remove(const BaseCmdPtr& command);
    void clear() { commands_.clear(); }

    const std::deque<BaseCmdPtr>& commands() const { return commands_; }

private:
    std::deque<BaseCmdPtr> commands_;
};
