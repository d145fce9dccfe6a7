#pragma once

#include "resources/BackgroundTasks.h"
#include "resources/PlistDictionary.h"

#include <memory>
#include <string>

namespace cocos2d {
class CCData;
}

namespace Utils {

// Parses a property-list file on the background thread and announces
// Evt::XmlParsed {"url", "dict"}.
class XMLParsingTask : public BackgroundTasks::RunnableTask {
public:
    XMLParsingTask(std::string url, std::shared_ptr<cocos2d::CCData> source);
    void run() override;
    void complete() override;

    std::string url;
    std::shared_ptr<cocos2d::CCData> source;
    PlistDictionaryPtr result;
};

// Nothing for null data.
void startXmlParsing(const std::string& url, const std::shared_ptr<cocos2d::CCData>& data);

} // namespace Utils
