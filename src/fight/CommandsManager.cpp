#include "fight/CommandsManager.h"

#include <algorithm>

CommandsManager& CommandsManager::instance()
{
    static CommandsManager manager;
    return manager;
}

void CommandsManager::registerCommand(const BaseCmdPtr& command)
{
    if (!command || std::find(commands_.begin(), commands_.end(), command) != commands_.end())
        return;
    commands_.push_back(command);
    ++registered_;
}

CommandsQueue& CommandsManager::queue(const std::string& name) { return queues_[name]; }

void CommandsManager::update(float dt)
{
    // A copy: a command's update may register further commands.
    const std::vector<BaseCmdPtr> running = commands_;
    for (const BaseCmdPtr& command : running) {
        command->update(dt);
        if (!command->isCompleted())
            continue;
        commands_.erase(std::remove(commands_.begin(), commands_.end(), command), commands_.end());
        for (auto& entry : queues_)
            entry.second.remove(command);
    }
}

void CommandsManager::clear()
{
    for (auto& entry : queues_)
        entry.second.clear();
    queues_.clear();
    commands_.clear();
    registered_ = 0;
}
