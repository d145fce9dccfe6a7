#include "data/Tutorial.h"

#include <cstdlib>

#include "resources/StringUtils.h"

namespace tutorial_detail {

std::string tagValue(const std::string& step, const char* key)
{
    std::string value = extractTagValue(step, key, ",{}");
    return trim(value);
}

} // namespace tutorial_detail

Tutorial Tutorial::fromAmf(const core::Amf& source)
{
    Tutorial t;
    readFields(t.amfRecord_, source);
    t.moduleActions = parseModuleParams(t.moduleParams());
    return t;
}

std::vector<ModuleAction> Tutorial::parseModuleParams(const std::string& params)
{
    using tutorial_detail::tagValue;
    std::vector<ModuleAction> actions;
    std::string rest = params;
    while (!rest.empty()) {
        std::string step = popToken(rest, '}');
        trim(rest);
        trim(step);
        ModuleAction a;
        a.setInitial(tagValue(step, "initial:"));
        a.setTarget(tagValue(step, "target:"));
        a.setAction(tagValue(step, "action:"));
        a.setModule(tagValue(step, "module:"));
        a.setState(tagValue(step, "state:"));
        std::string delay = tagValue(step, "delay:");
        if (!delay.empty())
            a.setDelay(float(std::atof(delay.c_str())));
        actions.push_back(a);
    }
    return actions;
}
