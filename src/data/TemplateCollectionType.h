#pragma once

#include "data/AmfRecord.h"

// A page of collections (static table "collectionTypes").
#define TEMPLATE_COLLECTION_TYPE_FIELDS(F)       \
    F(0, "id", int32_t, id)                      \
    F(1, "title", std::string, title)            \
    F(2, "bigPicture", std::string, bigPicture)  \
    F(3, "order", int32_t, order)                \
    F(4, "picture", std::string, picture)        \
    F(5, "repId", int32_t, repId)                \
    F(6, "url", std::string, url)

namespace Template {

class CollectionType {
    AMF_RECORD(CollectionType, TEMPLATE_COLLECTION_TYPE_FIELDS)
};

} // namespace Template

AMF_RECORD_READER(Template::CollectionType, readTemplateCollectionType)
