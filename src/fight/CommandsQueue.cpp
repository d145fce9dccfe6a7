#include "fight/CommandsQueue.h"

#include <algorithm>

void CommandsQueue::push(const BaseCmdPtr& command)
{
    if (command)
        commands_.push_back(command);
}

void CommandsQueue::remove(const BaseCmdPtr& command)
{
    commands_.erase(std::remove(commands_.begin(), commands_.end(), command), commands_.end());
}
