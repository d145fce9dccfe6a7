#pragma once

#include "resources/BackgroundTasks.h"

#include <memory>
#include <string>

namespace cocos2d {
class CCData;
}

namespace Utils {

// Inflates a CCZ file on the background thread and announces Evt::Unzipped
// {"url", "data"}; "data" is null when the file could not be inflated.
class UnzipTask : public BackgroundTasks::RunnableTask {
public:
    UnzipTask(std::string url, std::shared_ptr<cocos2d::CCData> source);
    void run() override;
    void complete() override;

    std::string url;
    std::shared_ptr<cocos2d::CCData> source;
    std::shared_ptr<cocos2d::CCData> result;
};

// Nothing for null data.
void startUnzip(const std::string& url, const std::shared_ptr<cocos2d::CCData>& data);

} // namespace Utils
