#pragma once

#include "data/AmfRecord.h"

// The texts of a simple quest's goal.
#define SIMPLE_TASK_GOAL_FIELDS(F)               \
    F(0, "description", std::string, description) \
    F(1, "hint", std::string, hint)               \
    F(2, "alt", std::string, alt)

class SimpleTaskGoal {
    AMF_RECORD(SimpleTaskGoal, SIMPLE_TASK_GOAL_FIELDS)
};
AMF_RECORD_READER(SimpleTaskGoal, readSimpleTaskGoal)
