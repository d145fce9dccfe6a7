#pragma once

#include "data/AmfRecord.h"

// A kind of task with its display texts (static table "taskTypes"). "color"
// stays the text the data gives; the quest windows parse it themselves.
#define TASK_TYPE_PROPERTIES(P)                            \
    P(0, "id", int32_t, id, Id)                             \
    P(1, "color", std::string, color, Color)                \
    P(2, "emptyText", std::string, emptyText, EmptyText)    \
    P(3, "format", std::string, format, Format)             \
    P(4, "iconMobile", std::string, iconMobile, IconMobile) \
    P(5, "title", std::string, title, Title)                \
    P(6, "infoUrl", std::string, infoUrl, InfoUrl)

class TaskType {
    AMF_PROPERTY_CLASS(TaskType, TASK_TYPE_PROPERTIES)
};

inline TaskType readTaskType(const core::Amf& source) { return TaskType::fromAmf(source); }
