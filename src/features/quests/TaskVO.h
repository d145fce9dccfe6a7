#pragma once

#include <cstdint>
#include <map>

// A task of the player with the progress of its goals.
class TaskVO {
public:
    struct GoalProgress {
        bool complete = false;
    };

    bool isFinished() const { return finished; }
    // The progress of the goal; null when the task has no such goal.
    const GoalProgress* findGoalProgress(int32_t goalId) const
    {
        const auto it = goals.find(goalId);
        return it == goals.end() ? nullptr : &it->second;
    }

    bool finished = false;
    std::map<int32_t, GoalProgress> goals;
};
