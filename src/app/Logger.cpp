#include "app/Logger.h"

#include "app/LogRecord.h"
#include "core/Amf.h"
#include "core/EventParams.h"
#include "core/Evt.h"
#include "app/Dispatcher.h"

namespace Vesku {
namespace Log {

Logger& Logger::instance()
{
    static Logger logger;
    return logger;
}

Logger::Logger()
    : colors_{
          {0, {255, 0, 255}},    {1, {255, 0, 0}},      {2, {0, 255, 0}},
          {3, {0, 0, 255}},      {4, {255, 255, 255}},  {5, {232, 232, 255}},
          {6, {232, 232, 255}},  {7, {132, 193, 255}},  {8, {204, 170, 255}},
          {9, {196, 255, 196}},  {10, {254, 207, 156}}, {11, {255, 255, 204}},
          {12, {255, 255, 0}},
      },
      startClock_(std::clock())
{
}

const cocos2d::ccColor3B& Logger::getColor(int32_t category) const
{
    return colors_.at(category);
}

double Logger::secondsSinceStart() const
{
    // clock() counts CLOCKS_PER_SEC units, one million on POSIX systems.
    return double(std::clock() - startClock_) / double(CLOCKS_PER_SEC);
}

std::shared_ptr<Record> write(int32_t category, const std::string& title, const std::string& body)
{
    Logger& logger = Logger::instance();
    if (!logger.isEnabled())
        return nullptr;
    auto record = Record::create(logger.secondsSinceStart());
    record->category = category;
    // Every log text is capped: the records are compressed and kept on the
    // main thread.
    auto cappedTitle = std::make_shared<std::string>(title);
    core::Amf::capLogText(*cappedTitle);
    record->title = std::move(cappedTitle);
    if (body.size() > core::Amf::LogTextCap) {
        std::string capped = body.substr(0, core::Amf::LogTextCap + 1);
        core::Amf::capLogText(capped);
        record->setText(capped);
    } else {
        record->setText(body);
    }
    EventParams params;
    params["record"] = record;
    Vesku::Thread::Dispatcher::instance().postEvent(Evt::LogRecord, params);
    return record;
}

} // namespace Log
} // namespace Vesku
