#pragma once

#include "player/TargetObjectVO.h"

#include <cstdint>
#include <string>
#include <vector>

class GoalData;
class TaskGoal;

// The "action:", "caption:" and "code:" entries of a goal's
// "additionalParams".
class TaskGoalAdditionalInfoVO {
public:
    const std::string& getAction() const { return action; }
    void setAction(const std::string& value) { action = value; }
    const std::string& getCaption() const { return caption; }
    void setCaption(const std::string& value) { caption = value; }
    const std::string& getCode() const { return code; }
    void setCode(const std::string& value) { code = value; }

    std::string action;
    std::string caption;
    std::string code;
};

// The progress of one goal of a task and the targets its static text names.
class GoalVO {
public:
    // The "taskGoals" row of the id, looked up when asked (the tables are
    // replaced whole at each load); null when absent.
    const TaskGoal* getTemplate() const;

    // Applies the progress values of a goal record. `changed` tells whether
    // the goal became reached or its count grew while it stays open.
    void update(const GoalData& data);
    // Fills the targets and the additional info from the template.
    void readTemplate();

    int32_t id = 0;
    int32_t count = 0;
    bool reached = false;
    bool wasReached = false;
    bool changed = false;
    std::vector<TargetObjectVO> bots;
    // Location links; a "buyInNonGlobalStore" target adds a
    // TargetShopAreaLinkVO after its plain one.
    std::vector<TargetObjectVO> areaLinks;
    std::vector<TargetObjectVO> farmSeeds;
    std::vector<TargetObjectVO> farmTplIds;
    std::vector<TargetObjectVO> interfaces;
    TaskGoalAdditionalInfoVO additionalInfo;
};

// The order in which a task lists its goals: required goals before optional
// ones, then ascending template "order", then ascending id. Goals without a
// template go after all others, by id, so that the order stays a strict weak
// ordering.
bool goalDisplayLess(const GoalVO& a, const GoalVO& b);
