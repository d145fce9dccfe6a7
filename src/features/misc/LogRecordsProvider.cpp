#include "features/misc/LogRecordsProvider.h"

#include "app/LogRecord.h"

void LogRecordsProvider::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::LogRecord)
        return;
    const auto* record = findAnyValue<std::shared_ptr<Vesku::Log::Record>>(params, "record");
    if (!record || !*record)
        return;
    records_.push_back(*record);
    while (records_.size() > Capacity)
        records_.pop_front();
}
