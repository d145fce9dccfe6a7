#pragma once

#include <set>

#include "core/ExpressionTree.h"
#include "data/AmfRecord.h"

// A collection the player gathers (static table "collections"). Its "id" is
// field 2; the values of "items" are item template ids.
#define TEMPLATE_COLLECTION_FIELDS(F)                    \
    F(0, "activators", AmfMap<int32_t>, activators)      \
    F(1, "collectionType", int32_t, collectionType)      \
    F(2, "id", int32_t, id)                              \
    F(3, "impactDesc", std::string, impactDesc)          \
    F(4, "items", AmfMap<int32_t>, items)                \
    F(5, "targetItem", int32_t, targetItem)              \
    F(6, "targetItemCnt", int32_t, targetItemCnt)        \
    F(7, "title", std::string, title)                    \
    F(8, "adminOnly", bool, adminOnly)                   \
    F(9, "description", std::string, description)        \
    F(10, "gcAchievement", std::string, gcAchievement)   \
    F(11, "achievementId", int32_t, achievementId)       \
    F(12, "condVisible", ExpressionTree, condVisible)    \
    F(13, "condExchange", ExpressionTree, condExchange)  \
    F(14, "order", int32_t, order)

namespace Template {

class Collection {
    AMF_RECORD(Collection, TEMPLATE_COLLECTION_FIELDS)
};

} // namespace Template

AMF_RECORD_READER(Template::Collection, readTemplateCollection)

// The "id" values of the collections whose "items" hold the item template id
// among their values.
std::set<int32_t> collectionsWithItem(const AmfLongMap<Template::Collection>& collections, int32_t itemTplId);
