#pragma once

#include "data/AmfRecord.h"

// The timed action the player is performing. `active` tells whether the
// action object carried a title: while one is active the send path refuses
// some commands.
#define ACTION_PROPERTIES(P)                                  \
    P(0, "title", std::string, title, Title)                  \
    P(1, "finishTime", double, finishTime, FinishTime)        \
    P(2, "userInterrupt", bool, userInterrupt, UserInterrupt) \
    P(3, "", bool, active, Active)

class Action {
    AMF_PROPERTIES(Action, ACTION_PROPERTIES)
public:
    // Presence alone counts here: a null "title" still makes the action
    // active, and "finishTime" is taken only together with a title.
    static Action fromAmf(const core::Amf& source);
};
