#include "fight/BaseCmd.h"

#include "app/LogMask.h"
#include "app/Logger.h"
#include "core/SafeFormat.h"
#include "network/VeskuServer.h"
#include "protocol/BaseEvent.h"

BaseCmd::BaseCmd() : createdAt(getServerTime()) {}

BaseCmd::BaseCmd(std::string n) : name(std::move(n)), createdAt(getServerTime()) {}

BaseCmd::BaseCmd(std::string n, std::shared_ptr<BaseEvent> e)
    : name(std::move(n)), event(std::move(e)), createdAt(getServerTime())
{
}

BaseCmd::~BaseCmd() = default;

bool BaseCmd::logEnabled() { return Vesku::Log::Logger::instance().isEnabled(); }

void BaseCmd::writeLog(int32_t category, const std::string& title, const std::string& body)
{
    Vesku::Log::write(category, title, body);
}

std::string BaseCmd::describe() const
{
    std::string text = name + " -";
    text += urgent ? "urgent" : sync ? "sync" : "async";
    if (!queueNames.empty()) {
        text += "#[";
        for (size_t i = 0; i < queueNames.size(); ++i) {
            if (i)
                text += ',';
            text += queueNames[i];
        }
        text += ']';
    }
    return text;
}

std::string BaseCmd::seqSuffix() const
{
    if (!event || event->seq == 0)
        return std::string();
    return " -seq=" + std::to_string(event->seq);
}

std::string BaseCmd::eventLogBody() const
{
    // The masked, capped text form: a reply may carry keys and may be large.
    return event ? Vesku::Log::maskedLogText(event->data) : std::string();
}

void BaseCmd::execute()
{
    if (waitCount > 0) {
        --waitCount;
        if (waitCount > 0)
            return;
    }
    if (logEnabled())
        writeLog(5, safeFormat(">> EVENT: %s%s", describe(), seqSuffix()), eventLogBody());
    started = true;
    start();
}

void BaseCmd::complete()
{
    if (completed)
        return;
    if (logEnabled())
        writeLog(9, safeFormat(">> RESULT: %s%s", describe(), seqSuffix()), eventLogBody());
    completed = true;
    finish();
    // A listener may drop the last other owner of the command.
    const BaseCmdPtr keep = weak_from_this().lock();
    dispatchEvent(Evt::CommandParams, params);
    dispatchEvent(Evt::CommandDone, EventParams());
}

void BaseCmd::update(float dt)
{
    if (!started || completed)
        return;
    if (completeNow) {
        complete();
        return;
    }
    if (timeout > 0.0f) {
        elapsed += dt;
        if (elapsed >= timeout)
            complete();
    }
}
