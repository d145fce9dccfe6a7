#pragma once

#include "app/LogRecord.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "fight/BaseCmd.h"
#include "protocol/BaseEvent.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fighttest {

// The fight protocol's records (category, title) posted while it lives.
struct LogRecords : EventListener {
    LogRecords()
    {
        // Records of earlier work still queued are not this test's.
        Model::instance()->dispatchQueuedEvents();
        Model::instance()->addListener(Evt::LogRecord, this);
    }
    ~LogRecords() override { unsubscribeAll(); }
    void onEvent(Evt, EventDispatcher*, const EventParams& params) override
    {
        auto record = getAnyValue(params, "record", std::shared_ptr<Vesku::Log::Record>());
        if (record && record->title)
            records.emplace_back(record->category, *record->title);
    }
    // Records whose title starts with one of the framework's prefixes. The
    // logger posts its records through Model's queue: delivered first.
    std::vector<std::pair<int32_t, std::string>> fight()
    {
        Model::instance()->dispatchQueuedEvents();
        std::vector<std::pair<int32_t, std::string>> out;
        for (const auto& r : records)
            for (const char* prefix : {">> EVENT: ", ">> RESULT: ", "FAULT: ", ">> GAME: "})
                if (r.second.rfind(prefix, 0) == 0)
                    out.push_back(r);
        return out;
    }
    std::vector<std::pair<int32_t, std::string>> records;
};

// Every event code a dispatcher sends, with the sender's completed flag at
// that moment.
struct EventTrace : EventListener {
    void watch(EventDispatcher& d, std::initializer_list<Evt> codes)
    {
        for (Evt c : codes)
            d.addListener(c, this);
    }
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override
    {
        codes.push_back(static_cast<int32_t>(code));
        last = params;
        if (auto* cmd = dynamic_cast<BaseCmd*>(sender))
            completedSeen.push_back(cmd->isCompleted());
    }
    std::vector<int32_t> codes;
    std::vector<bool> completedSeen;
    EventParams last;
};

// A command that notes its starts and finishes in a shared journal and can
// complete itself when it starts.
struct Probe : BaseCmd {
    Probe(std::string n, std::vector<std::string>* j) : BaseCmd(std::move(n)), journal(j) {}
    void start() override
    {
        ++starts;
        if (journal)
            journal->push_back("start " + name);
        if (onStart)
            onStart(*this);
        if (completeAtStart)
            complete();
    }
    void finish() override
    {
        if (journal)
            journal->push_back("finish " + name);
        if (onFinish)
            onFinish(*this);
    }
    bool canRun() const override { return runnable; }
    std::vector<std::string>* journal;
    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onFinish;
    bool completeAtStart = false;
    bool runnable = true;
    int starts = 0;
};

inline std::shared_ptr<Probe> probe(const std::string& name, std::vector<std::string>* journal, bool async = false)
{
    auto p = std::make_shared<Probe>(name, journal);
    p->setSync(!async);
    return p;
}

// A decoded reply or event as the network layer hands it over.
inline std::shared_ptr<BaseEvent> serverEvent(const core::Amf& message, int32_t code = 0)
{
    return std::make_shared<BaseEvent>(message, code);
}

// Delivers the event to Model's Evt::ServerEvent listeners as the network
// layer does (with its pack).
inline void deliver(const std::shared_ptr<BaseEvent>& event)
{
    EventParams params;
    params["evt"] = event;
    params["pack"] = std::make_shared<BaseEvent::List>(BaseEvent::List{event});
    Model::instance()->dispatchEvent(Evt::ServerEvent, params);
}

} // namespace fighttest
