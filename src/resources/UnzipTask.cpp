#include "resources/UnzipTask.h"

#include "core/Model.h"
#include "engine/CCData.h"
#include "engine/CompressedData.h"

#include <cstdint>
#include <cstdlib>

namespace Utils {

UnzipTask::UnzipTask(std::string url, std::shared_ptr<cocos2d::CCData> source)
    : url(std::move(url)), source(std::move(source))
{
}

void UnzipTask::run()
{
    if (!source || !source->bytes || source->size > uint64_t(INT32_MAX))
        return;
    unsigned char* inflated = nullptr;
    const int32_t length = cocos2d::inflateCCZ(source->bytes, int32_t(source->size), &inflated);
    if (length < 1 || !inflated) {
        std::free(inflated);
        return;
    }
    result = std::make_shared<cocos2d::CCData>(cocos2d::CCData::Malloc, inflated, uint64_t(length));
}

void UnzipTask::complete()
{
    EventParams params;
    params["url"] = url;
    params["data"] = result;
    Model::instance()->queueEvent(Evt::Unzipped, params);
}

void startUnzip(const std::string& url, const std::shared_ptr<cocos2d::CCData>& data)
{
    if (!data)
        return;
    BackgroundTasks::instance()->addTask(std::make_shared<UnzipTask>(url, data));
}

} // namespace Utils
