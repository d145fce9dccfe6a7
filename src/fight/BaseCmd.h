#pragma once

#include "core/EventDispatcher.h"
#include "core/EventParams.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BaseEvent;

// A step of a fight (or a sea fight): a request to the server, the playback
// of a pushed event or a step the client takes by itself. The scheduler
// (CommandsManager) hands it over once per queue it runs in; the last hand-
// over starts it. complete() ends it once and dispatches Evt::CommandParams
// then Evt::CommandDone on the command itself. Owned by shared pointers only.
class BaseCmd : public EventDispatcher, public std::enable_shared_from_this<BaseCmd> {
public:
    // The nameless form of the client's own fight steps.
    BaseCmd();
    explicit BaseCmd(std::string name);
    BaseCmd(std::string name, std::shared_ptr<BaseEvent> event);
    ~BaseCmd() override;

    virtual bool isCompleted() const { return completed; }
    virtual void setCompleted(bool value) { completed = value; }
    virtual bool isStarted() const { return started; }
    virtual void setStarted(bool value) { started = value; }
    virtual bool isUrgent() const { return urgent; }
    virtual void setUrgent(bool value) { urgent = value; }
    virtual bool isSync() const { return sync; }
    virtual void setSync(bool value) { sync = value; }
    virtual bool isForemost() const { return foremost; }
    virtual void setForemost(bool value) { foremost = value; }
    virtual int32_t getEvtId() const { return evtId; }
    virtual void setEvtId(int32_t value) { evtId = value; }
    virtual int32_t getEvtTime() const { return evtTime; }
    virtual void setEvtTime(int32_t value) { evtTime = value; }
    virtual double getCreatedAt() const { return createdAt; }
    virtual void setCreatedAt(double value) { createdAt = value; }
    virtual const std::shared_ptr<BaseEvent>& getEvent() const { return event; }
    virtual void setEvent(std::shared_ptr<BaseEvent> value) { event = std::move(value); }
    virtual EventParams& getParams() { return params; }
    virtual void setParams(const EventParams& value) { params = value; }

    // The command's own action; nothing here.
    virtual void start() {}
    // Run by complete() before the completion events; nothing here.
    virtual void finish() {}
    // One hand-over by a queue (or by the scheduler for an urgent command):
    // counts waitCount down and, at the last one, logs and starts.
    virtual void execute();
    // Ends the command once: record, finish(), then events 56 and 57.
    // Later calls do nothing.
    virtual void complete();
    // The next update() completes the started command.
    virtual void requestComplete() { completeNow = true; }
    // Whether the command may run at all; true here.
    virtual bool canRun() const { return true; }
    // Per frame: completes a started command on request or at its time-out.
    virtual void update(float dt);

    // "name -sync#[fight,fpair1]": the mode is "urgent", else "sync" or
    // "async"; the bracket lists the queues when there are any.
    std::string describe() const;
    // " -seq=N" for a command made from (or answered by) an event with a
    // non-zero "seq"; empty otherwise.
    std::string seqSuffix() const;
    // The source event's message as a log body; empty without an event.
    std::string eventLogBody() const;
    // One record of the fight protocol (log category, title, body); callers
    // build the body only while the logger is enabled.
    static bool logEnabled();
    static void writeLog(int32_t category, const std::string& title, const std::string& body);

    std::string name;
    std::shared_ptr<BaseEvent> event;
    // Delivered with Evt::CommandParams at completion.
    EventParams params;
    // The queues the command runs in; the scheduler uses "main" when empty.
    std::vector<std::string> queueNames;
    // Hand-overs still missing before the command starts.
    int32_t waitCount = 0;
    bool urgent = false;
    bool sync = true;
    bool foremost = false;
    bool started = false;
    bool completed = false;
    bool completeNow = false;
    // Seconds counted since the start while a time-out is set.
    float elapsed = 0.0f;
    // Above 0: update() completes the started command once elapsed reaches
    // it. 0 means no time-out.
    float timeout = 0.0f;
    int32_t evtId = 0;
    int32_t evtTime = 0;
    // Server time at construction.
    double createdAt = 0.0;
};

using BaseCmdPtr = std::shared_ptr<BaseCmd>;

