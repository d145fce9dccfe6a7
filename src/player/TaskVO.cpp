#include "player/TaskVO.h"

#include "data/Task.h"
#include "data/TaskData.h"
#include "data/TaskGoal.h"
#include "data/World.h"

TaskVO::TaskVO(const TaskData& data)
    : taskId(data.taskId())
{
    update(data, false);
}

const Task* TaskVO::getTemplate() const
{
    const auto& table = World::instance().getTasks();
    const auto it = table.find(taskId);
    return it == table.end() ? nullptr : &it->second;
}

const GoalVO* TaskVO::findGoal(int32_t goalId) const
{
    const auto it = goals.find(goalId);
    return it == goals.end() ? nullptr : &it->second;
}

void TaskVO::update(const TaskData& data, bool notify)
{
    if (const auto& value = data.finish())
        finish = *value;
    if (const auto& value = data.assignTime())
        assignTime = *value;
    if (const auto& value = data.expireTime())
        expireTime = *value;
    if (const auto& value = data.notActual())
        notActual = *value;
    if (const auto& value = data.goals()) {
        for (const auto& goal : *value)
            updateGoal(goal.second);
    }
    finished = data.finished().value_or(false);
    if (finished) {
        followedGoalId = 0;
        finish = false;
        windowFlagB = false;
        isNew = false;
        goalsChanged = 0;
        return;
    }
    if (notify)
        isNew = true;
}

void TaskVO::updateGoal(const GoalData& data)
{
    const int32_t id = data.taskGoalId();
    const auto it = goals.find(id);
    if (it != goals.end()) {
        it->second.update(data);
        if (it->second.id == followedGoalId && it->second.reached)
            followedGoalId = 0;
        else
            goalsChanged = 1;
        return;
    }
    GoalVO goal;
    goal.id = id;
    goal.update(data);
    goal.readTemplate();
    goals[id] = std::move(goal);
}

int32_t TaskVO::getFirstOpenGoalId() const
{
    int32_t best = 9999999;
    int32_t answer = 0;
    for (const auto& entry : goals) {
        const GoalVO& goal = entry.second;
        if (goal.reached)
            continue;
        const TaskGoal* tpl = goal.getTemplate();
        if (!tpl || tpl->notAvailableMobile() || tpl->hilights().empty() || tpl->order() >= best)
            continue;
        answer = goal.id;
        best = tpl->order();
    }
    return answer;
}
