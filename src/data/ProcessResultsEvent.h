#pragma once

#include "data/ProcessResultsData.h"
#include "protocol/BaseEvent.h"

// Server event "processResults"; the results are read from the event's own
// message.
#define PROCESS_RESULTS_EVENT_PROPERTIES(P) P(1, "", ProcessResultsData, results, Results)

class ProcessResultsEvent : public BaseEvent {
    AMF_PROPERTIES(ProcessResultsEvent, PROCESS_RESULTS_EVENT_PROPERTIES)
public:
    explicit ProcessResultsEvent(const core::Amf& message)
        : BaseEvent(message, toInt(ServerEventCode::ProcessResults))
    {
        setResults(readProcessResultsData(message));
    }
};
