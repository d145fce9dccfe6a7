#pragma once

#include "data/AmfRecord.h"

// A step known by its label, naming a module and an action for a level range
// (static table "labeledSteps").
#define LABELED_STEP_FIELDS(F)          \
    F(0, "label", std::string, label)   \
    F(1, "module", std::string, module) \
    F(2, "action", std::string, action) \
    F(3, "minLevel", int32_t, minLevel) \
    F(4, "maxLevel", int32_t, maxLevel)

class LabeledStep {
    AMF_RECORD(LabeledStep, LABELED_STEP_FIELDS)
};
AMF_RECORD_READER(LabeledStep, readLabeledStep)
