#pragma once

#include "data/AmfRecord.h"

// A picture that a tutorial step shows beside the widget "targetCode" (static
// table "clientTutorialTips"). It points at the widget's size times the
// relative position, moved by the deltas in units of two design pixels.
#define TUTORIAL_TIP_FIELDS(F)                        \
    F(0, "title", std::string, title)                 \
    F(1, "code", std::string, code)                   \
    F(2, "targetCode", std::string, targetCode)       \
    F(3, "tutorialId", std::string, tutorialId)       \
    F(4, "order", int32_t, order)                     \
    F(5, "picture", std::string, picture)             \
    F(6, "pictureAngle", double, pictureAngle)        \
    F(7, "width", int32_t, width)                     \
    F(8, "height", int32_t, height)                   \
    F(9, "targetRelativeX", double, targetRelativeX)  \
    F(10, "targetRelativeY", double, targetRelativeY) \
    F(11, "targetDeltaX", int32_t, targetDeltaX)      \
    F(12, "targetDeltaY", int32_t, targetDeltaY)      \
    F(13, "clientData", std::string, clientData)

class TutorialTip {
    AMF_RECORD(TutorialTip, TUTORIAL_TIP_FIELDS)
};
AMF_RECORD_READER(TutorialTip, readTutorialTip)
