#include "player/GoalVO.h"

#include "data/GoalData.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "resources/StringUtils.h"

const TaskGoal* GoalVO::getTemplate() const
{
    const auto& table = World::instance().getTaskGoals();
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

void GoalVO::update(const GoalData& data)
{
    const int32_t old = count;
    changed = false;
    wasReached = reached;
    reached = false;
    if (const auto value = data.count())
        count = *value;
    if (const auto value = data.reached())
        reached = *value;
    const bool newlyReached = reached && !wasReached;
    changed = newlyReached || (count > old && !reached);
}

void GoalVO::readTemplate()
{
    const TaskGoal* tpl = getTemplate();
    if (!tpl)
        return;
    std::string rest = tpl->hilights();
    while (!rest.empty()) {
        std::string part = popToken(rest, '}');
        trim(part);
        trim(rest);
        TargetObjectVO target;
        target.parse(part);
        const std::string& type = target.getType();
        if (type == "bot")
            bots.push_back(target);
        else if (type == "areaLink")
            areaLinks.push_back(target);
        else if (type == "farmSeed")
            farmSeeds.push_back(target);
        else if (type == "farmTplId")
            farmTplIds.push_back(target);
        else if (type == "interface")
            interfaces.push_back(target);
        if (target.getSubType() == "buyInNonGlobalStore") {
            TargetShopAreaLinkVO shop;
            shop.parse(part);
            areaLinks.push_back(shop);
        }
    }
    const std::string& params = tpl->additionalParams();
    if (params.empty())
        return;
    additionalInfo.action = TargetObjectVO::tagValue(params, "action:");
    additionalInfo.caption = TargetObjectVO::tagValue(params, "caption:");
    additionalInfo.code = TargetObjectVO::tagValue(params, "code:");
}

bool goalDisplayLess(const GoalVO& a, const GoalVO& b)
{
    const TaskGoal* ta = a.getTemplate();
    const TaskGoal* tb = b.getTemplate();
    if (!ta || !tb) {
        if (ta || tb)
            return ta != nullptr;
        return a.id < b.id;
    }
    if (ta->optional() != tb->optional())
        return !ta->optional();
    if (ta->order() != tb->order())
        return ta->order() < tb->order();
    return a.id < b.id;
}
