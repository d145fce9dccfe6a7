#pragma once

#include "core/EventListener.h"
#include "fight/BaseCmd.h"

#include <deque>
#include <memory>

// One named queue of the scheduler: it hands its commands over one after
// another. A sync command holds the queue only while execute() runs; an async
// one until it dispatches Evt::CommandDone. Owned by CommandsManager.
class CommandsQueue : public EventListener, public std::enable_shared_from_this<CommandsQueue> {
public:
    ~CommandsQueue() override;

    // Inserts the command once: a foremost one before the first command
    // that is not foremost, any other at the end.
    void insert(const BaseCmdPtr& cmd);
    // Hands the waiting commands over while the queue is idle.
    void next();
    // Takes every occurrence of the command out (and out of current); with
    // advance the queue goes on.
    void remove(const BaseCmdPtr& cmd, bool advance);
    // Evt::CommandDone of the current async command.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    const std::deque<BaseCmdPtr>& getCommands() const { return commands; }
    const BaseCmdPtr& getCurrent() const { return current; }

private:
    void release(const BaseCmdPtr& cmd);

    std::deque<BaseCmdPtr> commands;
    // The command handed over and waited for; empty while idle.
    BaseCmdPtr current;
};
