#pragma once

#include "data/AmfRecord.h"

// A group of shop offers with a purchase limit (static table "npcItemGroups").
#define NPC_ITEM_GROUP_PROPERTIES(P)     \
    P(0, "id", int32_t, id, Id)           \
    P(1, "maxCnt", int32_t, maxCnt, MaxCnt) \
    P(2, "title", std::string, title, Title)

class NpcItemGroup {
    AMF_PROPERTY_CLASS(NpcItemGroup, NPC_ITEM_GROUP_PROPERTIES)
};

inline NpcItemGroup readNpcItemGroup(const core::Amf& source) { return NpcItemGroup::fromAmf(source); }
