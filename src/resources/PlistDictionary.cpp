#include "resources/PlistDictionary.h"

#include "core/XMLNode.h"

#include <cstring>
#include <strings.h>
#include <string>

namespace plist_detail {

// Atlas descriptions nest two levels; a document nesting far deeper is
// hostile, and its deeper dictionaries are dropped rather than recursed into.
const int kMaxDepth = 64;

void fill(PlistDictionary& out, const XMLNode& dict, int depth)
{
    bool haveKey = false;
    std::string key;
    const int n = dict.nChildNode();
    for (int i = 0; i < n; ++i) {
        const XMLNode child = dict.getChildNode(i);
        const char* name = child.getName();
        if (!name)
            continue;
        const char* text = child.getText();
        if (std::strcmp(name, "key") == 0) {
            haveKey = text != nullptr;
            key = text ? text : "";
            continue;
        }
        // A value without a key: the atlas files never have one; skip it.
        if (!haveKey)
            continue;
        if (std::strcmp(name, "string") == 0 || std::strcmp(name, "integer") == 0 || std::strcmp(name, "real") == 0)
            out.emplace(key, std::string(text ? text : ""));
        else if (std::strcmp(name, "true") == 0)
            out.emplace(key, std::string("1"));
        else if (std::strcmp(name, "false") == 0)
            out.emplace(key, std::string("0"));
        else if (std::strcmp(name, "dict") == 0 && depth < kMaxDepth) {
            if (out.count(key))
                continue;
            auto nested = std::make_shared<PlistDictionary>();
            fill(*nested, child, depth + 1);
            out.emplace(key, nested);
        }
    }
}

} // namespace plist_detail

PlistDictionaryPtr readPlistDictionary(const cocos2d::CCDataPtr& data)
{
    if (!data)
        return nullptr;
    auto result = std::make_shared<PlistDictionary>();
    if (!data->bytes || data->size == 0)
        return result;
    const XMLNode plist = XMLNode::parseBuffer(data->bytes, size_t(data->size), "plist");
    const int n = plist.nChildNode();
    for (int i = 0; i < n; ++i) {
        const XMLNode child = plist.getChildNode(i);
        const char* name = child.getName();
        if (name && strcasecmp(name, "dict") == 0) {
            plist_detail::fill(*result, child, 1);
            break;
        }
    }
    return result;
}
