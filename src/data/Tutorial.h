#pragma once

#include <vector>

#include "data/AmfRecord.h"
#include "data/ModuleAction.h"

// One step of the interactive tutorial (static table "clientTutorials", keyed
// by the step's key text). The pad places the step's block at relativeX and
// relativeY as fractions of its size, then moves it by deltaX and deltaY
// times twice the GUI scale.
#define TUTORIAL_FIELDS(F)                                      \
    F(0, "title", std::string, title)                            \
    F(1, "code", std::string, code)                              \
    F(2, "admin", bool, admin)                                   \
    F(3, "picture", std::string, picture)                        \
    F(4, "pictureFlipX", bool, pictureFlipX)                     \
    F(5, "nextTutorialId", std::string, nextTutorialId)          \
    F(6, "nextStepDisable", bool, nextStepDisable)               \
    F(7, "description", std::string, description)                \
    F(8, "relativeX", double, relativeX)                         \
    F(9, "relativeY", double, relativeY)                         \
    F(10, "deltaX", int32_t, deltaX)                             \
    F(11, "deltaY", int32_t, deltaY)                             \
    F(12, "panelX", int32_t, panelX)                             \
    F(13, "panelY", int32_t, panelY)                             \
    F(14, "textLeft", bool, textLeft)                            \
    F(15, "textBottom", bool, textBottom)                        \
    F(16, "textHideBubble", bool, textHideBubble)                \
    F(17, "textWidth", int32_t, textWidth)                       \
    F(18, "textHeight", int32_t, textHeight)                     \
    F(19, "maxLevel", int32_t, maxLevel)                         \
    F(20, "minLevel", int32_t, minLevel)                         \
    F(21, "moduleParams", std::string, moduleParams)             \
    F(22, "steps", AmfLongMap<std::string>, steps)               \
    F(23, "finishedSteps", AmfLongMap<std::string>, finishedSteps) \
    F(24, "taskTypeId", int32_t, taskTypeId)                     \
    F(25, "showTapText", bool, showTapText)

class Tutorial {
    AMF_RECORD_BODY(Tutorial, TUTORIAL_FIELDS)

    static Tutorial fromAmf(const core::Amf& source);

    // The steps of "moduleParams": groups closed by "}", each with the keys
    // "initial:", "target:", "action:", "module:", "state:" and "delay:".
    static std::vector<ModuleAction> parseModuleParams(const std::string& params);

    std::vector<ModuleAction> moduleActions;
};
AMF_RECORD_READER(Tutorial, readTutorial)
