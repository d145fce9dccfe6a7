#pragma once

#include "engine/ccColor3B.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>

namespace Vesku {
namespace Log {

class Record;

// The log categories: 0 general, 1 errors, 2 windows opened and closed,
// 3 start-up and window sizes, 4 resource loading, 5 fight events,
// 6 commands sent, 7 command replies, 8 pushed server data, 9 fight results,
// 10 fight faults and reactions, 11 fight game commands, 12 account script.
//
// The process-wide time base, on/off switch and category colours of the
// in-game log. The logger keeps no records: they travel to the main thread as
// Evt::LogRecord events. Usable from any thread.
class Logger {
public:
    static Logger& instance();

    // Throws std::out_of_range for a category outside 0..12.
    const cocos2d::ccColor3B& getColor(int32_t category) const;
    const std::unordered_map<int32_t, cocos2d::ccColor3B>& colors() const { return colors_; }

    bool isEnabled() const { return enabled_.load(); }
    void setEnabled(bool on) { enabled_.store(on); }

    // Processor time used since the logger's creation, in seconds: the
    // stamps advance with work done, not with wall-clock time.
    double secondsSinceStart() const;

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

private:
    Logger();

    std::unordered_map<int32_t, cocos2d::ccColor3B> colors_;
    std::clock_t startClock_;
    std::atomic<bool> enabled_{true};
};

// Makes a record of the category with the title and body and posts it to the
// main thread as Evt::LogRecord {"record": shared pointer to the record}.
// Nothing happens while the logger is disabled (null is returned). Callers
// mask secrets first (LogMask.h).
std::shared_ptr<Record> write(int32_t category, const std::string& title, const std::string& body);

} // namespace Log
} // namespace Vesku
