#include "resources/XMLParsingTask.h"

#include "core/Model.h"
#include "engine/CCData.h"

namespace Utils {

XMLParsingTask::XMLParsingTask(std::string url, std::shared_ptr<cocos2d::CCData> source)
    : url(std::move(url)), source(std::move(source))
{
}

void XMLParsingTask::run()
{
    result = readPlistDictionary(source);
}

void XMLParsingTask::complete()
{
    EventParams params;
    params["url"] = url;
    params["dict"] = result;
    Model::instance()->queueEvent(Evt::XmlParsed, params);
}

void startXmlParsing(const std::string& url, const std::shared_ptr<cocos2d::CCData>& data)
{
    if (!data)
        return;
    BackgroundTasks::instance()->addTask(std::make_shared<XMLParsingTask>(url, data));
}

} // namespace Utils
