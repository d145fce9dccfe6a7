#pragma once

#include "data/UserValue.h"

// A formula that expressions call by its table key with "value.dropValue"
// (static table "dropValues").
class DropValue {
    AMF_RECORD(DropValue, VALUE_FORMULA_FIELDS)
};
AMF_RECORD_READER(DropValue, readDropValue)
