#pragma once

#include "core/EventListener.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace Vesku {
namespace Log {
class Record;
}
} // namespace Vesku

// The list source of the in-game log window: keeps the log records that
// Evt::LogRecord announces ("record"), the newest last, at most Capacity.
class LogRecordsProvider : public EventListener {
public:
    static constexpr size_t Capacity = 1000;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    const std::deque<std::shared_ptr<Vesku::Log::Record>>& records() const { return records_; }

private:
    std::deque<std::shared_ptr<Vesku::Log::Record>> records_;
};
