#pragma once

#include "data/AmfRecord.h"

// The player's moderation and access flags.
#define ACCESS_TYPE_FIELDS(F) \
    F(0, "gameModerator", bool, gameModerator) \
    F(1, "gameSuperModerator", bool, gameSuperModerator) \
    F(2, "guard", bool, guard) \
    F(3, "superGuard", bool, superGuard) \
    F(4, "moderator", bool, moderator) \
    F(5, "superModerator", bool, superModerator) \
    F(6, "reporter", bool, reporter) \
    F(7, "ulAccess", bool, ulAccess) \
    F(8, "ulAct", bool, ulAct) \
    F(9, "ulCommerc", bool, ulCommerc) \
    F(10, "ulConfisc", bool, ulConfisc) \
    F(11, "ulFull", bool, ulFull) \
    F(12, "ulOp", bool, ulOp)

class AccessType {
    AMF_RECORD(AccessType, ACCESS_TYPE_FIELDS)
};
AMF_RECORD_READER(AccessType, readAccessType)
