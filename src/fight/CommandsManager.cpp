#include "fight/CommandsManager.h"

#include "core/Model.h"
#include "fight/CommandsQueue.h"
#include "fight/FightRequests.h"
#include "fight/ServCmd.h"
#include "fight/createServEvtCmd.h"
#include "protocol/BaseEvent.h"

#include <algorithm>

const std::shared_ptr<CommandsManager>& CommandsManager::instance()
{
    static const std::shared_ptr<CommandsManager> manager = [] {
        auto made = std::make_shared<CommandsManager>();
        Model::instance()->addListener(Evt::ServerEvent, made.get());
        FightRequests::install();
        return made;
    }();
    return manager;
}

CommandsManager::CommandsManager() = default;

CommandsManager::~CommandsManager() = default;

void CommandsManager::addCommand(const BaseCmdPtr& cmd, const core::Amf& options,
                                 const std::vector<std::string>& names)
{
    if (!cmd)
        return;
    // Members of an object only (find gives nothing for any other value);
    // toBool is the truth rule of options: true, a non-zero number (NaN
    // included) or a text with a non-zero leading integer.
    if (const core::Amf* urgent = options.find("urgent"))
        cmd->setUrgent(urgent->toBool());
    if (const core::Amf* foremost = options.find("foremost"))
        cmd->setForemost(foremost->toBool());
    if (options.find("async"))
        cmd->setSync(false);
    enqueue(cmd, names);
}

void CommandsManager::enqueueAsync(const BaseCmdPtr& cmd, const std::vector<std::string>& names)
{
    if (!cmd)
        return;
    cmd->setSync(false);
    enqueue(cmd, names);
}

void CommandsManager::enqueue(const BaseCmdPtr& cmd, const std::vector<std::string>& names)
{
    if (!cmd)
        return;
    commands.push_back(cmd);
    if (!names.empty()) {
        cmd->queueNames = names;
        cmd->waitCount = static_cast<int32_t>(names.size());
    } else if (cmd->queueNames.empty()) {
        cmd->queueNames = {"main"};
        cmd->waitCount = 1;
    }
    if (!cmd->canRun()) {
        // It would never start: marked like a command a queue drops unrun
        // (no record, no completion events), so the next step drops it
        // instead of walking it every frame until clear().
        cmd->setCompleted(true);
        return;
    }
    const uint64_t at = generation;
    // A copy: the command's own start may change its names.
    const std::vector<std::string> queueNames = cmd->queueNames;
    for (const std::string& queueName : queueNames) {
        if (generation != at)
            return;
        if (!cmd->canRun())
            continue;
        if (cmd->isUrgent()) {
            cmd->execute();
            continue;
        }
        std::shared_ptr<CommandsQueue>& slot = queues[queueName];
        if (!slot)
            slot = std::make_shared<CommandsQueue>();
        const std::shared_ptr<CommandsQueue> queue = slot;
        queue->insert(cmd);
        queue->next();
    }
}

bool CommandsManager::dropFromQueues(const BaseCmdPtr& cmd, uint64_t at)
{
    // Queues made meanwhile come after in name order or are skipped; both
    // are harmless, since a completed command is never inserted again.
    std::vector<std::shared_ptr<CommandsQueue>> all;
    all.reserve(queues.size());
    for (const auto& entry : queues)
        all.push_back(entry.second);
    for (const auto& queue : all) {
        queue->remove(cmd, true);
        if (generation != at)
            return false;
    }
    return true;
}

void CommandsManager::step(float dt)
{
    const uint64_t at = generation;
    // Commands registered during the walk are reached in the same walk;
    // kept ones are compacted towards the front as the walk goes.
    size_t kept = 0;
    for (size_t i = 0; i < commands.size(); ++i) {
        const BaseCmdPtr cmd = commands[i];
        cmd->update(dt);
        if (generation != at)
            return;
        if (!cmd->isCompleted()) {
            commands[kept++] = cmd;
            continue;
        }
        if (!dropFromQueues(cmd, at))
            return;
    }
    commands.resize(kept);
}

void CommandsManager::registerWaiting(int32_t seq, const std::shared_ptr<ServCmd>& cmd)
{
    if (cmd)
        waiting[seq] = cmd;
}

void CommandsManager::stopWaiting(const ServCmd* cmd)
{
    for (auto it = waiting.begin(); it != waiting.end();) {
        if (it->second.get() == cmd)
            it = waiting.erase(it);
        else
            ++it;
    }
}

void CommandsManager::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ServerEvent)
        return;
    const auto* evt = findAnyValue<std::shared_ptr<BaseEvent>>(params, "evt");
    const auto* pack = findAnyValue<std::shared_ptr<BaseEvent::List>>(params, "pack");
    if (!evt || !*evt || !pack)
        return;
    const std::shared_ptr<BaseEvent>& event = *evt;
    if (event->seq != 0) {
        auto found = waiting.find(event->seq);
        if (found == waiting.end())
            return;
        // Taken out first: a second reply of the seq, or one arriving while
        // the request ends, finds nothing.
        const std::shared_ptr<ServCmd> cmd = found->second;
        waiting.erase(found);
        cmd->setEvent(event);
        // The request-reply rule: a missing "status" is a failure (unlike
        // BaseEvent::status, which counts an absent one as success).
        const core::Amf* status = event->data.find("status");
        if (status && status->toBool())
            cmd->complete();
        else
            cmd->fault();
        return;
    }
    if (BaseCmdPtr cmd = createServEvtCmd(event->name, event, *pack))
        addCommand(cmd);
}

void CommandsManager::clear()
{
    ++generation;
    waiting.clear();
    // Moved out first: a command's end may reach the manager again.
    std::vector<BaseCmdPtr> registered;
    registered.swap(commands);
    std::map<std::string, std::shared_ptr<CommandsQueue>> dropped;
    dropped.swap(queues);
    for (const BaseCmdPtr& cmd : registered)
        for (const auto& entry : dropped)
            entry.second->remove(cmd, false);
}
