#include "data/TemplateCollection.h"

std::set<int32_t> collectionsWithItem(const AmfLongMap<Template::Collection>& collections, int32_t itemTplId)
{
    std::set<int32_t> out;
    for (const auto& entry : collections) {
        for (const auto& item : entry.second.items()) {
            if (item.second == itemTplId) {
                out.insert(entry.second.id());
                break;
            }
        }
    }
    return out;
}
