#pragma once

#include "data/AmfRecord.h"

// A group of skills (static table "skillGroups").
#define SKILL_GROUP_PROPERTIES(P)        \
    P(0, "id", double, id, Id)            \
    P(1, "title", std::string, title, Title)

class SkillGroup {
    AMF_PROPERTY_CLASS(SkillGroup, SKILL_GROUP_PROPERTIES)
};

inline SkillGroup readSkillGroup(const core::Amf& source) { return SkillGroup::fromAmf(source); }
