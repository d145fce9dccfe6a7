#pragma once

#include "data/AmfRecord.h"

// A named skill of characters (static table "skills", keyed by the skill's
// key text). The data keeps ids as doubles.
#define SKILL_PROPERTIES(P)                              \
    P(0, "id", double, id, Id)                            \
    P(1, "title", std::string, title, Title)              \
    P(2, "code", std::string, code, Code)                 \
    P(3, "groupId", int32_t, groupId, GroupId)            \
    P(4, "visibility", bool, visibility, Visibility)      \
    P(5, "alt", std::string, alt, Alt)                    \
    P(6, "percent", bool, percent, Percent)               \
    P(7, "showK", double, showK, ShowK)                   \
    P(8, "showRange", double, showRange, ShowRange)

class Skill {
    AMF_PROPERTY_CLASS(Skill, SKILL_PROPERTIES)
};

inline Skill readSkill(const core::Amf& source) { return Skill::fromAmf(source); }
