#include "fight/CommandsQueue.h"

#include <algorithm>

CommandsQueue::~CommandsQueue() = default;

void CommandsQueue::insert(const BaseCmdPtr& cmd)
{
    if (!cmd || std::find(commands.begin(), commands.end(), cmd) != commands.end())
        return;
    if (cmd->isForemost()) {
        auto at = std::find_if(commands.begin(), commands.end(),
                               [](const BaseCmdPtr& c) { return !c->isForemost(); });
        commands.insert(at, cmd);
    } else {
        commands.push_back(cmd);
    }
}

void CommandsQueue::release(const BaseCmdPtr& cmd)
{
    if (cmd)
        cmd->removeListener(Evt::CommandDone, this);
}

void CommandsQueue::next()
{
    // A command may clear the scheduler (and so drop this queue) while it
    // runs; the queue stays alive until its loop returns.
    const std::shared_ptr<CommandsQueue> keep = weak_from_this().lock();
    while (!commands.empty() && !current) {
        BaseCmdPtr cmd = commands.front();
        commands.pop_front();
        current = cmd;
        if (!cmd->canRun()) {
            // Dropped unrun: no record and no completion events.
            release(cmd);
            cmd->setCompleted(true);
            current.reset();
            continue;
        }
        if (!cmd->isSync()) {
            cmd->addListener(Evt::CommandDone, this);
            cmd->execute();
            return;
        }
        cmd->execute();
        // The command may have been removed meanwhile and the queue moved on
        // to another one, which then stays current.
        if (current == cmd) {
            release(current);
            current.reset();
        }
    }
}

void CommandsQueue::remove(const BaseCmdPtr& cmd, bool advance)
{
    commands.erase(std::remove(commands.begin(), commands.end(), cmd), commands.end());
    if (cmd && cmd == current) {
        release(current);
        current.reset();
    }
    if (advance)
        next();
}

void CommandsQueue::onEvent(Evt code, EventDispatcher* sender, const EventParams&)
{
    if (code != Evt::CommandDone)
        return;
    if (sender) {
        if (!current || static_cast<EventDispatcher*>(current.get()) != sender)
            return;
        release(current);
        current.reset();
    } else if (current) {
        return;
    }
    next();
}
