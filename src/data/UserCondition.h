#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A condition that expressions call by its table key with "cond.userCond"
// (static table "userConditions").
#define USER_CONDITION_FIELDS(F)        \
    F(0, "id", int32_t, id)             \
    F(1, "cond", ExpressionTree, cond)

class UserCondition {
    AMF_RECORD(UserCondition, USER_CONDITION_FIELDS)
};
AMF_RECORD_READER(UserCondition, readUserCondition)
