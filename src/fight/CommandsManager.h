#pragma once

#include "core/Amf.h"
#include "core/EventListener.h"
#include "fight/BaseCmd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CommandsQueue;
class ServCmd;

// The one scheduler of commands. It keeps every command handed to it until
// the frame step after its completion, runs them in named queues (a command
// in several queues starts when it heads all of them), matches replies to
// the requests waiting for them by "seq" and turns pushed fight events into
// commands. Main thread only.
class CommandsManager : public EventListener {
public:
    // The process-wide manager; the first call creates it and subscribes it
    // to Model for Evt::ServerEvent.
    static const std::shared_ptr<CommandsManager>& instance();

    CommandsManager();
    ~CommandsManager() override;

    // Applies the options ("urgent", "foremost": their truth values;
    // "async": sync off whatever its value), then enqueue.
    void addCommand(const BaseCmdPtr& cmd, const core::Amf& options = core::Amf(),
                    const std::vector<std::string>& names = {});
    // Registers the command and queues it in its queues (names replace its
    // own; neither gives "main"), or runs it at once when it is urgent. A
    // command that may not run is registered, never started and dropped at
    // the next step.
    void enqueue(const BaseCmdPtr& cmd, const std::vector<std::string>& names = {});
    // enqueue with sync off.
    void enqueueAsync(const BaseCmdPtr& cmd, const std::vector<std::string>& names = {});
    // Drops every command, queue and waiting request.
    void clear();
    // Once per frame: updates every registered command in registration
    // order; a completed one leaves the registry and every queue, which
    // then moves on.
    void step(float dt);
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // A started request waits for the reply of that seq (replacing another
    // entry of it); stopWaiting forgets the request's entry.
    void registerWaiting(int32_t seq, const std::shared_ptr<ServCmd>& cmd);
    void stopWaiting(const ServCmd* cmd);

    const std::vector<BaseCmdPtr>& getCommands() const { return commands; }
    const std::map<std::string, std::shared_ptr<CommandsQueue>>& getQueues() const { return queues; }
    const std::map<int32_t, std::shared_ptr<ServCmd>>& getWaiting() const { return waiting; }

private:
    // Takes the completed command out of the registry's later walk and out
    // of every queue; false when a command cleared the manager meanwhile.
    bool dropFromQueues(const BaseCmdPtr& cmd, uint64_t generation);

    std::map<std::string, std::shared_ptr<CommandsQueue>> queues;
    std::vector<BaseCmdPtr> commands;
    std::map<int32_t, std::shared_ptr<ServCmd>> waiting;
    // Raised by clear(), so that a walk a command interrupted by clearing
    // stops instead of touching what is gone.
    uint64_t generation = 0;
};
