#pragma once

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A formula that expressions call by its table key with "value.userValue"
// (static table "userValues"); "dropValues" rows have the same layout.
#define VALUE_FORMULA_FIELDS(F) \
    F(0, "id", int32_t, id)     \
    F(1, "value", ExpressionTree, value)

class UserValue {
    AMF_RECORD(UserValue, VALUE_FORMULA_FIELDS)
};
AMF_RECORD_READER(UserValue, readUserValue)
