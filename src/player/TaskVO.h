#pragma once

#include "player/GoalVO.h"

#include <cstdint>
#include <map>

class Task;
class TaskData;

// The server's state of one quest of the player with its goals.
class TaskVO {
public:
    TaskVO() = default;
    explicit TaskVO(const TaskData& data);

    // The "tasks" row of taskId, looked up when asked; null when absent.
    const Task* getTemplate() const;
    bool isFinished() const { return finished; }
    // The goal of that id; null when the task has none.
    const GoalVO* findGoal(int32_t goalId) const;

    // Applies a task record; notify marks an unfinished task as new.
    void update(const TaskData& data, bool notify);
    // Creates or updates one goal.
    void updateGoal(const GoalData& data);
    // The open goal with a marker and the lowest template "order"; 0 when
    // none.
    int32_t getFirstOpenGoalId() const;

    int32_t taskId = 0;
    bool finish = false;
    bool finished = false;
    double assignTime = 0.0;
    double expireTime = 0.0;
    bool notActual = false;
    // Flags of the quest windows; the second is cleared when the task is
    // finished.
    bool windowFlagA = false;
    bool windowFlagB = false;
    bool isNew = false;
    int32_t followedGoalId = 0;
    int32_t goalsChanged = 0;
    std::map<int32_t, GoalVO> goals;
};
